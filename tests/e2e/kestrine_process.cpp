#include "tests/e2e/kestrine_process.h"

#include <string>

#include "tests/e2e/remote_window.h"

KestrineProcess::~KestrineProcess() { Kill(); }

bool KestrineProcess::Start(const std::wstring& exe, const std::wstring& folder, const std::wstring& arguments,
                            std::chrono::milliseconds limit) {
  exe_ = exe;
  std::wstring command_line = L"\"" + exe + L"\"";
  if (!arguments.empty()) command_line += L" " + arguments;
  return StartCommandLine(command_line, folder, limit);
}

bool KestrineProcess::StartCommandLine(std::wstring command_line, const std::wstring& folder,
                                       std::chrono::milliseconds limit) {
  Kill();
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info_)) {
    error_ = "CreateProcessW failed, error " + std::to_string(GetLastError());
    info_ = {};
    return false;
  }
  dialog_ = WaitFor(
      [&] { return Running() ? FindProcessWindow(Pid(), L"Brisoldev1.0") : nullptr; }, limit);
  if (dialog_ == nullptr) {
    error_ = Running() ? "no window captioned Brisoldev1.0 came up" : "the program ended at start";
    return false;
  }
  return true;
}

bool KestrineProcess::Running() const {
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool KestrineProcess::WaitForExit(std::chrono::milliseconds limit) const {
  return info_.hProcess != nullptr &&
         WaitForSingleObject(info_.hProcess, static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

void KestrineProcess::Kill() {
  if (info_.hProcess == nullptr) return;
  if (Running()) {
    TerminateProcess(info_.hProcess, 1);
    WaitForSingleObject(info_.hProcess, 10000);
  }
  CloseHandle(info_.hThread);
  CloseHandle(info_.hProcess);
  info_ = {};
  dialog_ = nullptr;
}
