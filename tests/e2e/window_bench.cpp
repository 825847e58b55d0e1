// Speed of the real window under Wine, end to end from the click to the text
// in the box: open of a 100000-byte C file, check of it, and check of 100000
// '(' (a report of about 1.7 MB). For comparison it also times the engine
// alone in this process, the program's edit boxes alone (setting the same
// texts from outside) and an edit box of its own with the same styles, which
// shows where the time goes; and the C-aware diagnostics alone, which the
// window's check runs after the report.
//   kestrine_window_bench --kestrine=PATH --artifacts=PATH [--rounds=N]
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/match_check.h"
#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_process.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/sample_files.h"
#include "tests/e2e/window_bench_support.h"
#include "tests/e2e/work_folder.h"
#include "text/line_numbering.h"
#include "ui/saved_text_diagnoses.h"


int main(int argc, char** argv) {
  const std::string error = ParseE2eSettings(argc, argv);
  if (!error.empty()) Fail(error);
  int rounds = 3;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]).rfind("--rounds=", 0) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
  }

  WorkFolder folder(L"window-bench");
  const std::string c_file = GeneratedCFile(100000);
  const std::string parens(100000, '(');
  folder.Write(L"file100000.c", c_file);
  folder.Write(L"parens100000.c", parens);
  const std::string c_numbered = NumberLines(c_file);
  const std::string parens_numbered = NumberLines(parens);
  const std::string c_report = RunMatchCheck(c_numbered);
  const std::string parens_report = RunMatchCheck(parens_numbered);

  KestrineProcess app;
  if (!app.Start(Settings().kestrine, folder.Path())) Fail(app.Error());

  Figure start{"start the program (process start -> dialog shown)", {}};
  Figure open_c{"open 100000-byte C file (dialog OK -> text in box)", {}};
  Figure check_c{"check it (click -> report in box)", {}};
  Figure open_parens{"open 100000 '(' (dialog OK -> text in box)", {}};
  Figure check_parens{"check 100000 '(' (click -> 1.7 MB report in box)", {}};
  Figure engine_c{"  engine alone, RunMatchCheck of the C file (this process)", {}};
  Figure engine_parens{"  engine alone, RunMatchCheck of 100000 '(' (this process)", {}};
  Figure diagnose_c{"  diagnostics alone, as the window runs them on the C file (this process)", {}};
  Figure set_source{"  WM_SETTEXT of the numbered C file into the source box", {}};
  Figure set_report_c{"  WM_SETTEXT of the C file's report into the report box", {}};
  Figure set_report_parens{"  WM_SETTEXT of the 1.7 MB report into the report box", {}};
  Figure get_report_parens{"  WM_GETTEXT of the 1.7 MB report from the report box", {}};
  Figure round_trip{"  one message round trip (WM_NULL)", {}};
  Figure local_source{"  the numbered C file into an edit box of this process", {}};
  Figure local_report_parens{"  the 1.7 MB report into an edit box of this process", {}};

  const std::wstring wide_source = FromGbk(c_numbered);
  const std::wstring wide_report_c = FromGbk(c_report);
  const std::wstring wide_report_parens = FromGbk(parens_report);
  const LocalEditBox local_source_box(app.Item(kSourceBox));
  const LocalEditBox local_report_box(app.Item(kReportBox));
  if (!local_source_box.Ok() || !local_report_box.Ok()) Fail("cannot make an edit box");
  for (int round = 0; round < rounds; ++round) {
    WriteText(app.Item(kSourceBox), L"");
    WriteText(app.Item(kReportBox), L"");
    open_c.ms.push_back(TimeOpen(app, folder.PathOf(L"file100000.c"), WideLength(c_numbered)));
    check_c.ms.push_back(TimeCheck(app, WideLength(c_report)));
    WriteText(app.Item(kReportBox), L"");
    open_parens.ms.push_back(
        TimeOpen(app, folder.PathOf(L"parens100000.c"), WideLength(parens_numbered)));
    check_parens.ms.push_back(TimeCheck(app, WideLength(parens_report)));

    engine_c.ms.push_back(Time([&] { RunMatchCheck(c_numbered); }));
    engine_parens.ms.push_back(Time([&] { RunMatchCheck(parens_numbered); }));
    diagnose_c.ms.push_back(Time([&] { DiagnoseTextToSave(c_numbered); }));
    set_source.ms.push_back(Time([&] { WriteText(app.Item(kSourceBox), wide_source, 600000); }));
    WriteText(app.Item(kReportBox), L"");
    set_report_c.ms.push_back(
        Time([&] { WriteText(app.Item(kReportBox), wide_report_c, 600000); }));
    WriteText(app.Item(kReportBox), L"");
    set_report_parens.ms.push_back(
        Time([&] { WriteText(app.Item(kReportBox), wide_report_parens, 600000); }));
    get_report_parens.ms.push_back(Time([&] { ReadText(app.Item(kReportBox), 600000); }));
    round_trip.ms.push_back(Time([&] { SendBounded(app.Dialog(), WM_NULL, 0, 0); }));
    KestrineProcess another;
    start.ms.push_back(Time([&] {
      if (!another.Start(Settings().kestrine, folder.Path())) Fail(another.Error());
      // Answered once the dialog is initialised and waits for the user.
      if (!SendBounded(another.Dialog(), WM_NULL, 0, 0)) Fail("the new program does not answer");
    }));
    another.Kill();
    local_source_box.Set(L"");
    local_source.ms.push_back(Time([&] { local_source_box.Set(wide_source); }));
    local_report_box.Set(L"");
    local_report_parens.ms.push_back(Time([&] { local_report_box.Set(wide_report_parens); }));
  }

  std::printf("kestrine window speed under Wine, %d rounds, milliseconds\n", rounds);
  std::printf("C file %zu bytes -> report %zu bytes; 100000 '(' -> report %zu bytes\n",
              c_file.size(), c_report.size(), parens_report.size());
  std::printf("%-58s %9s %9s %9s\n", "", "min", "median", "max");
  for (const Figure* figure : {&start, &open_c, &check_c, &open_parens, &check_parens, &engine_c,
                               &engine_parens, &diagnose_c, &set_source, &set_report_c, &set_report_parens,
                               &get_report_parens, &round_trip, &local_source,
                               &local_report_parens}) {
    Print(*figure);
  }
  return 0;
}
