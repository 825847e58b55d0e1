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
#include "tests/e2e/work_folder.h"
#include "text/line_numbering.h"
#include "ui/saved_text_diagnoses.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Figure {
  std::string what;
  std::vector<double> ms;
};

void Print(const Figure& figure) {
  std::vector<double> sorted = figure.ms;
  std::sort(sorted.begin(), sorted.end());
  if (sorted.empty()) {
    std::printf("%-58s   failed\n", figure.what.c_str());
    return;
  }
  std::printf("%-58s %9.1f %9.1f %9.1f\n", figure.what.c_str(), sorted.front(),
              sorted[sorted.size() / 2], sorted.back());
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "kestrine_window_bench: %s\n", why.c_str());
  std::exit(1);
}

size_t WideLength(const std::string& gbk) { return FromGbk(gbk).size(); }

// Opens `path` through the open dialog; returns the milliseconds from the
// dialog's OK to the end of the command (the numbered text is in the box).
double TimeOpen(const KestrineProcess& app, const std::wstring& path, size_t expected_length) {
  if (!PostClick(app.Dialog(), kOpenButton)) Fail("cannot click open");
  // The benchmark's own writes into the source box count as unsaved edits.
  const HWND file_dialog = OpenDialogAfterSaveQuestion(app.Dialog());
  if (file_dialog == nullptr) Fail("no open dialog");
  const HWND name_box = GetDlgItem(file_dialog, 0x47C);
  if (!WriteText(name_box, path)) Fail("cannot type the file name");
  const auto start = Clock::now();
  PostMessageW(file_dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  if (!WaitFor([&] { return !IsWindow(file_dialog); })) Fail("the open dialog stayed");
  // Answered once the command is over: the text is in the box by then.
  if (!SendBounded(app.Dialog(), WM_NULL, 0, 0, 120000)) Fail("the program stopped answering");
  const double ms = MillisecondsSince(start);
  if (HasMessageBox(app.Dialog())) Fail("opening showed a message box");
  const auto length = SendBounded(app.Item(kSourceBox), WM_GETTEXTLENGTH, 0, 0);
  if (!length || static_cast<size_t>(*length) != expected_length) Fail("the opened text is wrong");
  return ms;
}

// Clicks check; the click returns when the report is in the report box.
double TimeCheck(const KestrineProcess& app, size_t expected_length) {
  const auto start = Clock::now();
  if (!SendBounded(GetDlgItem(app.Dialog(), kCheckButton), BM_CLICK, 0, 0, 600000)) {
    Fail("the check did not end");
  }
  const double ms = MillisecondsSince(start);
  const auto length = SendBounded(app.Item(kReportBox), WM_GETTEXTLENGTH, 0, 0);
  if (!length || static_cast<size_t>(*length) != expected_length) Fail("the report is wrong");
  return ms;
}

double Time(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return MillisecondsSince(start);
}

// An edit box in this process with the styles of the program's box `like`
// and the dialog's font, in a hidden window: setting a text into it times
// Wine's edit box alone, without the program and without messages between
// processes.
class LocalEditBox {
 public:
  explicit LocalEditBox(HWND like) {
    const auto style = static_cast<DWORD>(GetWindowLongW(like, GWL_STYLE));
    const auto ex_style = static_cast<DWORD>(GetWindowLongW(like, GWL_EXSTYLE));
    RECT rect{};
    GetClientRect(like, &rect);
    parent_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, rect.right + 40,
                              rect.bottom + 40, nullptr, nullptr, nullptr, nullptr);
    edit_ = CreateWindowExW(ex_style, L"EDIT", L"", (style | WS_CHILD) & ~WS_POPUP, 0, 0,
                            rect.right, rect.bottom, parent_, nullptr, nullptr, nullptr);
    // The dialog's font: 10 points of "宋体" at the screen's resolution.
    const HDC screen = GetDC(nullptr);
    const int height = -MulDiv(10, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH, L"\x5B8B\x4F53");
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SendMessageW(edit_, EM_SETLIMITTEXT, 0, 0);
  }
  LocalEditBox(const LocalEditBox&) = delete;
  LocalEditBox& operator=(const LocalEditBox&) = delete;
  ~LocalEditBox() {
    DestroyWindow(parent_);
    DeleteObject(font_);
  }

  bool Ok() const { return edit_ != nullptr; }
  void Set(const std::wstring& text) const { SetWindowTextW(edit_, text.c_str()); }

 private:
  HWND parent_ = nullptr;
  HWND edit_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace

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
