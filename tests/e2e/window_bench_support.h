// What the window benchmarks share: timing, figures (min, median, max), the
// open and check commands timed from outside, and an edit box of the
// benchmark's own process, which times Wine's edit box alone.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/kestrine_process.h"

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start);

struct Figure {
  std::string what;
  std::vector<double> ms;
};

// One line: the figure's name, its min, median and max ("failed" when empty).
void Print(const Figure& figure);
// The figure's median; 0 when it has none.
double Median(const Figure& figure);

[[noreturn]] void Fail(const std::string& why);

// The UTF-16 length of a code page 936 text.
size_t WideLength(const std::string& gbk);

// Opens `path` through the open dialog; returns the milliseconds from the
// dialog's OK to the end of the command (the numbered text is in the box,
// `expected_length` characters long).
double TimeOpen(const KestrineProcess& app, const std::wstring& path, size_t expected_length,
                UINT limit_ms = 120000);

// Clicks check; the click returns when the report is in the report box
// (`expected_length` characters long).
double TimeCheck(const KestrineProcess& app, size_t expected_length, UINT limit_ms = 600000);

double Time(const std::function<void()>& work);

// An edit box in this process with the styles of the program's box `like`
// and the dialog's font, in a hidden window: setting a text into it times
// Wine's edit box alone, without the program and without messages between
// processes.
class LocalEditBox {
 public:
  explicit LocalEditBox(HWND like);
  LocalEditBox(const LocalEditBox&) = delete;
  LocalEditBox& operator=(const LocalEditBox&) = delete;
  ~LocalEditBox();

  bool Ok() const { return edit_ != nullptr; }
  void Set(const std::wstring& text) const { SetWindowTextW(edit_, text.c_str()); }

 private:
  HWND parent_ = nullptr;
  HWND edit_ = nullptr;
  HFONT font_ = nullptr;
};
