// Saves what the screen shows of a window as a 24-bit BMP file, for whoever
// reads a failed run and for the README's screenshot.
#pragma once

#include <windows.h>

#include <string>

// False when the window has no area or the file cannot be written.
bool CaptureWindow(HWND window, const std::wstring& bmp_path);
