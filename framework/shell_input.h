// What the shell hands the program: the files named on its command line (as
// Explorer's "Open with" and a drop on the program's icon start it) and the
// files dropped on one of its windows.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>
#include <vector>

// The arguments after the program's own name, unquoted as Windows programs
// split them.
std::vector<std::wstring> CommandLineArguments();

// The files of a drop (WM_DROPFILES), in the order given; ends the drop
// (releases `drop`).
std::vector<std::wstring> TakeDroppedFiles(HDROP drop);

// Lets `window` take dropped files.
void AcceptDroppedFiles(HWND window);

// The DPI of `window`: its monitor's where the system tells it per window,
// else the screen's.
UINT WindowDpi(HWND window);
