#include "tests/e2e/help_engine.h"

#include <algorithm>
#include <cctype>

#include "tests/e2e/remote_window.h"

namespace {

constexpr int kMessageTextId = 0xFFFF;

bool NamesHelpFile(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text.find(".HLP") != std::string::npos;
}

}  // namespace

HelpQuestion WaitForHelpQuestion(DWORD program_pid, std::chrono::milliseconds limit) {
  HelpQuestion question;
  WaitFor(
      [&] {
        for (HWND window : TopLevelWindows()) {
          const DWORD pid = ProcessOf(window);
          if (pid == program_pid || pid == GetCurrentProcessId()) continue;
          const HWND text = GetDlgItem(window, kMessageTextId);
          if (ClassName(window) != L"#32770" || text == nullptr) continue;
          const std::string bytes = ReadGbk(text);
          if (!NamesHelpFile(bytes)) continue;
          question = {window, pid, bytes};
          return true;
        }
        return false;
      },
      limit);
  return question;
}

void EndHelpEngine(DWORD pid) {
  if (pid == 0) return;
  const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
  if (process == nullptr) return;
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 10000);
  CloseHandle(process);
}
