// The main dialog in-process, for the dialog's tests: created without a
// modal loop, with the file dialogs and the message boxes stood in for.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/kestrine.h"
#include "framework/testing/temp_folder.h"
#include "ui/kestrineDlg.h"

// The application object of the dialog's test program.
extern CCheckerApp g_app;

// A message box as it would have been shown.
struct Box {
  HWND owner;
  CString text;
  CString caption;
  UINT type;
};

// The dialog with its handlers reachable.
class TestDlg : public CCheckerDlg {
 public:
  HICON Icon() const { return m_hIcon; }
  HWND Edit(int id) const { return GetDlgItem(id); }
  CString Text(int id) const {
    CString text;
    GetDlgItemText(id, text);
    return text;
  }
  // Sets a box's text as another program would.
  void SetText(int id, const CString& text) { SetDlgItemText(id, text); }
  // Puts `text` into the source box as the program does when it opens a file.
  void Show(const CString& text) { ShowDocument(text, DocumentEncoding{}); }
  BOOL Modified() const { return IsSourceModified(); }
  void Click(int id) const {
    ::SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(id)));
  }
};

class CheckerDlgTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TestDlg dlg;
  TempFolder folder;
  std::vector<Box> boxes;
  std::vector<FileDialogRequest> requests;
  CString chosen;            // empty: the user cancels the file dialog
  std::vector<CString> choices;  // chosen first, in order; then `chosen`
  int answer = IDOK;
  std::vector<int> answers;  // answered first, in order; then `answer`
};
