// The go-to-line dialog (template 103, "转到指定行"), as Notepad's Ctrl+G:
// one box for the line number, OK and Cancel. It opens with the caret's line
// selected; OK takes a number from 1 to the box's line count and ends the
// dialog, anything else says which numbers it takes and keeps the dialog
// open for another try.
#pragma once

#include "framework/afxwin.h"

class CGotoLineDlg : public CDialog {
 public:
  // `current`: the line shown first; `count`: the number of lines.
  CGotoLineDlg(CWnd* parent, int current, int count);

  // The line chosen, after DoModal returned IDOK.
  int Line() const { return m_line; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  int m_line;
  int m_count;

  DECLARE_MESSAGE_MAP()
};
