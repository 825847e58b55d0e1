// Takes the README's screenshots: starts the program, opens a sample C file
// through the open dialog, checks it and saves the window as a BMP file: the
// report below, the diagnosis in the status bar and its line selected in
// the source box. With --fixed=PATH, then presses Ctrl+. and saves the window
// again: the bracket put back and selected, the bar's new diagnosis.
//   kestrine_screenshot --kestrine=PATH --artifacts=PATH --sample=PATH --out=PATH [--fixed=PATH]
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/kestrine_process.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/screen_capture.h"

namespace {

int Fail(const char* why) {
  std::fprintf(stderr, "kestrine_screenshot: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string error = ParseE2eSettings(argc, argv);
  if (!error.empty()) return Fail(error.c_str());
  std::wstring sample, out, fixed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--sample=", 0) == 0) sample = WindowsPath(arg.substr(9));
    if (arg.rfind("--out=", 0) == 0) out = WindowsPath(arg.substr(6));
    if (arg.rfind("--fixed=", 0) == 0) fixed = WindowsPath(arg.substr(8));
  }
  if (sample.empty() || out.empty()) return Fail("needs --sample=PATH and --out=PATH");

  KestrineProcess app;
  if (!app.Start(Settings().kestrine, Settings().artifacts)) return Fail(app.Error().c_str());
  if (!PostClick(app.Dialog(), kOpenButton)) return Fail("cannot click open");
  const HWND file_dialog = WaitForFileDialog(app.Dialog());
  if (file_dialog == nullptr || !ChooseFileName(file_dialog, sample)) return Fail("no open dialog");
  if (!WaitFor([&] { return !IsWindow(file_dialog); })) return Fail("the open dialog stayed");
  SendBounded(app.Dialog(), WM_NULL, 0, 0);
  if (HasMessageBox(app.Dialog())) return Fail("opening the sample showed a message box");
  if (!Click(app.Dialog(), kCheckButton)) return Fail("cannot click check");
  // The check leaves the focus in the source box, on the selected line; let
  // the window finish painting.
  SendBounded(app.Dialog(), WM_NULL, 0, 0);
  RedrawWindow(app.Dialog(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Sleep(1500);
  if (!CaptureWindow(app.Dialog(), out)) return Fail("cannot capture the window");
  if (fixed.empty()) return 0;

  const HWND source = app.Item(kSourceBox);
  const std::optional<std::wstring> before = ReadText(source);
  if (!PressChord(app.Dialog(), source, {VK_CONTROL, VK_OEM_PERIOD})) return Fail("cannot press Ctrl+.");
  if (!WaitFor([&] { return ReadText(source) != before; })) return Fail("Ctrl+. changed nothing");
  SendBounded(app.Dialog(), WM_NULL, 0, 0);
  RedrawWindow(app.Dialog(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Sleep(1500);
  if (!CaptureWindow(app.Dialog(), fixed)) return Fail("cannot capture the window after Ctrl+.");
  return 0;
}
