#include "tests/e2e/kestrine_process.h"

#include <cstdio>
#include <string>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/remote_window.h"

namespace {

// How long State() waits for the window's answer.
constexpr UINT kStateAnswerMs = 5000;

std::string ExitCodeText(DWORD code) {
  char text[16];
  // Exceptions (0xC0000005, ...) read better in hex.
  std::snprintf(text, sizeof text, code >= 0x80000000U ? "0x%08lX" : "%lu", static_cast<unsigned long>(code));
  return text;
}

}  // namespace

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
  const auto started = std::chrono::steady_clock::now();
  dialog_ = WaitFor(
      [&] { return Running() ? FindProcessWindow(Pid(), L"Brisoldev1.0") : nullptr; }, limit);
  if (dialog_ == nullptr) {
    const std::string waited = SecondsText(std::chrono::steady_clock::now() - started);
    error_ = Running() ? "no window captioned Brisoldev1.0 came up within " + waited
                       : "the program ended " + waited + " after its start";
    error_ += " (" + State() + ")";
    return false;
  }
  return true;
}

std::string KestrineProcess::State() const {
  if (info_.hProcess == nullptr) return "the program is not started";
  if (!Running()) {
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return "the program has ended, exit code " + ExitCodeText(code);
  }
  if (dialog_ == nullptr || !IsWindow(dialog_)) return "the program runs without its window";
  std::string state = SendBounded(dialog_, WM_NULL, 0, 0, kStateAnswerMs).has_value()
                          ? "the program runs and its window answers"
                          : "the program runs but its window did not answer within " +
                                std::to_string(kStateAnswerMs / 1000) + " s";
  const MessageBoxView box = WaitForMessageBox(dialog_, 0ms);
  if (box.window != nullptr) state += "; it shows a message box: \"" + GbkForDisplay(box.text) + "\"";
  return state;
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
