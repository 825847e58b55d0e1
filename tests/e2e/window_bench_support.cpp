#include "tests/e2e/window_bench_support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "tests/e2e/bounded_wait.h"
#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/remote_window.h"

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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
  std::fprintf(stderr, "window benchmark: %s\n", why.c_str());
  std::exit(1);
}

size_t WideLength(const std::string& gbk) { return FromGbk(gbk).size(); }

double TimeOpen(const KestrineProcess& app, const std::wstring& path, size_t expected_length, UINT limit_ms) {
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
  if (!SendBounded(app.Dialog(), WM_NULL, 0, 0, limit_ms)) Fail("the program stopped answering");
  const double ms = MillisecondsSince(start);
  if (HasMessageBox(app.Dialog())) Fail("opening showed a message box");
  const auto length = SendBounded(app.Item(kSourceBox), WM_GETTEXTLENGTH, 0, 0);
  if (!length || static_cast<size_t>(*length) != expected_length) Fail("the opened text is wrong");
  return ms;
}

double TimeCheck(const KestrineProcess& app, size_t expected_length, UINT limit_ms) {
  const auto start = Clock::now();
  if (!SendBounded(GetDlgItem(app.Dialog(), kCheckButton), BM_CLICK, 0, 0, limit_ms)) {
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

LocalEditBox::LocalEditBox(HWND like) {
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

LocalEditBox::~LocalEditBox() {
  DestroyWindow(parent_);
  DeleteObject(font_);
}


double Median(const Figure& figure) {
  if (figure.ms.empty()) return 0;
  std::vector<double> sorted = figure.ms;
  std::sort(sorted.begin(), sorted.end());
  return sorted[sorted.size() / 2];
}
