// Message boxes: the one place where the framework shows them.
//
// Texts and captions are UTF-16, shown through MessageBoxW. Tests replace the box with SetMessageBoxHandler to see what
// would be shown and to answer it.
#pragma once

#include <windows.h>

#include <functional>

#include "framework/text_string.h"

using MessageBoxHandler = std::function<int(HWND owner, const CString& text, const CString& caption, UINT type)>;

// Installs `handler` (an empty one restores the real box); returns the old one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Shows the box and returns the button pressed (IDOK, IDYES, ...).
int ShowMessageBox(HWND owner, const CString& text, const CString& caption, UINT type);

// A box owned by the application's main window, captioned with the
// application's name.
int AfxMessageBox(const CString& text, UINT type = MB_OK);
