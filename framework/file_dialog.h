// CFileDialog: the system's open or save file dialog.
//
// The filter is given in the "Name|pattern|...||" form. The owner is the
// parent window or, without one, the application's main window. DoModal
// returns IDOK when the user confirmed a file, IDCANCEL otherwise;
// GetPathName gives the chosen full path, as long as the system allows.
//
// Tests stand in for the user with SetPathPrompt: the prompt gets the
// dialog's settings and returns the chosen path, or nothing for a cancel.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <functional>
#include <optional>
#include <string>

#include "framework/text_string.h"

class CWnd;

struct FileDialogRequest {
  bool open;
  DWORD flags;
  HWND owner;
  std::wstring filter;  // NUL-separated, double-NUL-terminated
};

using PathPrompt = std::function<std::optional<CString>(const FileDialogRequest&)>;

class CFileDialog {
 public:
  explicit CFileDialog(BOOL openFileDialog, const wchar_t* defaultExt = nullptr, const wchar_t* fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const wchar_t* filter = nullptr,
                       CWnd* parent = nullptr);

  INT_PTR DoModal();
  CString GetPathName() const { return path_; }

  // Installs `prompt` in place of the system dialog (an empty one restores
  // it); returns the old one.
  static PathPrompt SetPathPrompt(PathPrompt prompt);

  // "A|b||" -> "A\0b\0\0", as the system dialog wants its filter.
  static std::wstring FilterForSystem(const wchar_t* filter);

 private:
  bool open_;
  DWORD flags_;
  std::wstring default_ext_;
  std::wstring file_name_;
  std::wstring filter_;
  CWnd* parent_;
  CString path_;
};
