// The help engine that F1 starts: under Wine, winhlp32.exe, which cannot
// find the help file and asks about it in a message box of its own, while
// the program waits for the answer.
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "tests/e2e/bounded_wait.h"

struct HelpQuestion {
  HWND window = nullptr;
  DWORD pid = 0;       // the help engine's process
  std::string text;    // code page 936 bytes
};

// The first message box of a process other than `program_pid` and this one
// whose text names a help file (".HLP", any case). The help engine is a
// program's start of its own.
HelpQuestion WaitForHelpQuestion(DWORD program_pid, std::chrono::milliseconds limit = kStartWait);

// Ends the help engine's process, so that no test leaves it running.
void EndHelpEngine(DWORD pid);
