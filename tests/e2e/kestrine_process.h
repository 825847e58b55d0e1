// One running instance of the program under test, seen from outside.
//
// Start launches the executable with the given working folder and waits for
// its main dialog, found by process and caption "Brisoldev1.0". The object
// ends the process when it is destroyed, so no test leaves a window behind.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "tests/e2e/bounded_wait.h"

// Control ids of the main dialog.
enum KestrineControl : int {
  kOpenButton = 1000,
  kCheckButton = 1001,
  kSaveButton = 1003,
  kAboutButton = 1004,
  kNotesButton = 1005,
  kSourceBox = 1006,
  kReportBox = 1007,
  kStatusBar = 1008,
};

class KestrineProcess {
 public:
  KestrineProcess() = default;
  KestrineProcess(const KestrineProcess&) = delete;
  KestrineProcess& operator=(const KestrineProcess&) = delete;
  ~KestrineProcess();

  // Starts `exe` in `folder`, with `arguments` after its name on the
  // command line; false with a reason in Error() when the
  // process or its dialog does not come up within the limit. The limit is
  // long: the first start of a session also starts Wine's desktop.
  bool Start(const std::wstring& exe, const std::wstring& folder, const std::wstring& arguments = L"",
             std::chrono::milliseconds limit = kStartWait);
  // The same for a whole command line, run as the shell runs a registered
  // command: the program is the first (quoted) word.
  bool StartCommandLine(std::wstring command_line, const std::wstring& folder,
                        std::chrono::milliseconds limit = kStartWait);
  const std::string& Error() const { return error_; }
  // What the program is doing, for the message of a test that gave up
  // waiting: ended (with its exit code), or running and whether its window
  // answers a message and shows a message box (with its text).
  std::string State() const;

  const std::wstring& Exe() const { return exe_; }
  HWND Dialog() const { return dialog_; }
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  DWORD Pid() const { return info_.dwProcessId; }

  bool Running() const;
  // Waits for the process to end by itself.
  bool WaitForExit(std::chrono::milliseconds limit = kDefaultWait) const;
  void Kill();

 private:
  std::wstring exe_;
  PROCESS_INFORMATION info_{};
  HWND dialog_ = nullptr;
  std::string error_;
};
