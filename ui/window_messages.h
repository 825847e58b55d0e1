// The main window's own messages, and the system's that older headers lack.
#pragma once

#include <windows.h>

// A move to a monitor of another DPI (Windows 8.1 and later).
constexpr UINT kDpiChangedMessage = 0x02E0;
// Open the command line's file, once the window shows.
constexpr UINT kOpenAtStartMessage = WM_APP + 1;
// The caret of the source box may have moved: update the status bar.
constexpr UINT kCaretMovedMessage = WM_APP + 2;
