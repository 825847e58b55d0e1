// Finding and answering the modal windows that the program opens: message
// boxes, file dialogs and the questions those dialogs ask.
//
// All of them are dialog-class (#32770) top-level windows owned by the
// window that opened them. A message box keeps its text in the static
// control 0xFFFF and its icon in static 0x440 under Wine (0x14 on Windows).
// The file dialogs hold the file-name box 0x47C (a ComboBoxEx32 under Wine).
#pragma once

#include <windows.h>

#include <chrono>
#include <string>

#include "tests/e2e/bounded_wait.h"

struct MessageBoxView {
  HWND window = nullptr;
  std::string caption;  // code page 936 bytes
  std::string text;     // code page 936 bytes
  bool has_icon = false;
  bool has_ok = false;
  bool has_yes_no = false;
};

// The first message box owned by `owner`; window is null when none came.
MessageBoxView WaitForMessageBox(HWND owner, std::chrono::milliseconds limit = kDefaultWait);
// Whether `owner` owns a message box right now.
bool HasMessageBox(HWND owner);

// The open or save dialog owned by `owner`; null when none came.
HWND WaitForFileDialog(HWND owner, std::chrono::milliseconds limit = kDefaultWait);
// After open was asked for (by a click, a key): answers No if the program
// owned by `owner` asks about unsaved edits, and returns the open dialog
// (null when none came).
HWND OpenDialogAfterSaveQuestion(HWND owner);
// Types `name` into the file dialog's name box and confirms it.
bool ChooseFileName(HWND file_dialog, std::wstring_view name);

// Posts the command `id` (IDOK, IDCANCEL, IDYES, ...) to `dialog` and waits
// until the dialog is gone.
bool AnswerDialog(HWND dialog, int id);
