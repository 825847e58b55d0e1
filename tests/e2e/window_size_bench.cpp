// The window on whole files of real C, under Wine: open + check of files of
// 100 KB, 1 MB and 10 MB (the per-byte cost against the 100 KB file's), each
// beside its floor, an edit box of this process simply taking the same texts;
// the live diagnosis from an edit to the status bar; and the start-up beside
// a minimal Win32 dialog program built as kestrine.exe is.
//   kestrine_window_size_bench --kestrine=PATH --artifacts=PATH --minimal=PATH
//       [--rounds=N] FILE...
// Each FILE is a real C file (scripts/bench-window.sh cuts them from the
// corpus), in the order given; the first is the per-byte base.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "engine/match_check.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/window_bench_support.h"
#include "text/box_position.h"
#include "text/document_bytes.h"

namespace {

constexpr UINT kLongLimit = 3600000;  // an hour: Wine's edit box on 10 MB
constexpr double kLivePause = 330;    // the window waits this long after an edit (ms)

std::string ReadFile(const std::wstring& path) {
  std::string bytes;
  FILE* in = _wfopen(path.c_str(), L"rb");
  if (in == nullptr) Fail("cannot read a benchmark file");
  char buffer[65536];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  std::fclose(in);
  return bytes;
}

// `bytes` as the source box holds them, in `encoding`.
std::wstring Wide(const std::string& bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::kGbk) return FromGbk(bytes);
  const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(), n);
  return wide;
}

std::wstring StatusText(const KestrineProcess& app) { return ReadText(app.Item(kStatusBar)).value_or(L""); }

// Types ')' right after the first line's prefix and returns the
// milliseconds until the status bar's diagnosis changes.
double TimeLiveDiagnosis(const KestrineProcess& app) {
  const HWND source = app.Item(kSourceBox);
  const std::wstring before = StatusText(app);
  SendBounded(source, EM_SETSEL, 2, 2);
  const auto start = Clock::now();
  PostMessageW(source, WM_CHAR, L')', 1);
  for (;;) {
    if (StatusText(app) != before) return MillisecondsSince(start);
    if (MillisecondsSince(start) > 600000) Fail("the status bar did not follow the edit");
    Sleep(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string error = ParseE2eSettings(argc, argv);
  if (!error.empty()) Fail(error);
  int rounds = 3;
  std::wstring minimal;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--rounds=", 0) == 0) {
      rounds = std::max(1, std::atoi(argv[i] + 9));
    } else if (arg.rfind("--minimal=", 0) == 0) {
      minimal = WindowsPath(arg.substr(10));
    } else if (arg.rfind("--", 0) != 0) {
      files.push_back(arg);
    }
  }
  if (files.empty() || minimal.empty()) Fail("usage: --kestrine=P --artifacts=P --minimal=P [--rounds=N] FILE...");

  KestrineProcess app;
  if (!app.Start(Settings().kestrine, Settings().artifacts)) Fail(app.Error());
  const LocalEditBox floor_source(app.Item(kSourceBox));
  const LocalEditBox floor_report(app.Item(kReportBox));

  std::printf("kestrine window on real C under Wine, milliseconds (min, median, max)\n");
  double base_per_byte = 0;
  for (const std::string& file : files) {
    const std::string bytes = ReadFile(WindowsPath(file));
    const NumberedDocument document = NumberDocument(bytes);
    const std::string report = RunMatchCheck(document.numbered);
    const std::wstring wide_source = Wide(document.numbered, document.encoding.encoding);
    const std::wstring wide_report = FromGbk(report);
    const size_t source_length = Utf16Length(document.numbered, document.encoding.encoding);
    const bool small = bytes.size() <= 2000000;
    const int n = small ? rounds : 1;
    Figure open{"open", {}};
    Figure check{"check", {}};
    Figure floor{"floor: the same texts into edit boxes of this process", {}};
    Figure live{"live diagnosis: edit -> status (pause of 330 ms included)", {}};
    for (int round = 0; round < n; ++round) {
      WriteText(app.Item(kSourceBox), L"");
      WriteText(app.Item(kReportBox), L"");
      open.ms.push_back(TimeOpen(app, WindowsPath(file), source_length, kLongLimit));
      check.ms.push_back(TimeCheck(app, wide_report.size(), kLongLimit));
      if (small) live.ms.push_back(TimeLiveDiagnosis(app));
      floor_source.Set(L"");
      floor_report.Set(L"");
      floor.ms.push_back(Time([&] {
        floor_source.Set(wide_source);
        floor_report.Set(wide_report);
      }));
    }
    const double total = Median(open) + Median(check);
    const double per_byte = total / static_cast<double>(bytes.size());
    if (base_per_byte == 0) base_per_byte = per_byte;
    std::printf("\n%s: %zu bytes (%s), %zu characters in the box, report %zu bytes, %d round(s)\n", file.c_str(),
                bytes.size(), document.encoding.encoding == TextEncoding::kUtf8 ? "UTF-8" : "GBK", source_length,
                report.size(), n);
    Print(open);
    Print(check);
    Print(floor);
    if (!live.ms.empty()) {
      Print(live);
      std::printf("%-58s %9.1f\n", "  pause -> status (median - 330 ms)", Median(live) - kLivePause);
    }
    std::printf("%-58s %9.2f\n", "  open + check / floor", total / Median(floor));
    std::printf("%-58s %9.2f\n", "  per-byte cost / the first file's", per_byte / base_per_byte);
  }

  Figure start_kestrine{"start kestrine.exe (process start -> dialog shown)", {}};
  Figure start_minimal{"start a minimal dialog program, built the same way", {}};
  for (int round = 0; round < rounds * 3; ++round) {
    for (const auto& program : {std::pair{Settings().kestrine, &start_kestrine}, std::pair{minimal, &start_minimal}}) {
      const std::wstring& exe = program.first;
      Figure* figure = program.second;
      KestrineProcess another;
      figure->ms.push_back(Time([&] {
        if (!another.Start(exe, Settings().artifacts)) Fail(another.Error());
        // Answered once the dialog is initialised and waits for the user.
        if (!SendBounded(another.Dialog(), WM_NULL, 0, 0)) Fail("the new program does not answer");
      }));
      another.Kill();
    }
  }
  std::printf("\n");
  Print(start_kestrine);
  Print(start_minimal);
  std::printf("%-58s %9.2f\n", "  kestrine / minimal", Median(start_kestrine) / Median(start_minimal));
  return 0;
}
