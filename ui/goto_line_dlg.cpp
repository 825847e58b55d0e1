/*
 * Asks for a line number and hands it back in `m_line`, which changes only when the typed number
 * lies from 1 to `m_count`. The box opens with the current line selected, ready to be typed over.
 * A number out of range brings a message, selects the text again and returns without
 * CDialog::OnOK, so the dialog stays open.
 */
#include "ui/goto_line_dlg.h"

#include <string>

#include "ui/line_references.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"

CGotoLineDlg::CGotoLineDlg(CWnd* parent, int current, int count)
    : CDialog(IDD_GOTO_LINE, parent), m_line(current), m_count(count) {}

BEGIN_MESSAGE_MAP(CGotoLineDlg, CDialog)
END_MESSAGE_MAP()

BOOL CGotoLineDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CString text;
  text.Format(L"%d", m_line);
  SetDlgItemText(IDC_GOTO_LINE_EDIT, text);
  HWND edit = GetDlgItem(IDC_GOTO_LINE_EDIT);
  ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
  ::SendMessageW(edit, EM_SETSEL, 0, -1);
  return FALSE;  // the focus is set
}

void CGotoLineDlg::OnOK() {
  CString typed;
  GetDlgItemText(IDC_GOTO_LINE_EDIT, typed);
  const int line = TypedLineNumber(typed.view());
  if (line < 1 || line > m_count) {
    CString message;
    message.Format(kLineOutOfRangeFormat, m_count);
    MessageBox(message, nullptr, MB_OK | MB_ICONWARNING);
    HWND edit = GetDlgItem(IDC_GOTO_LINE_EDIT);
    ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    return;
  }
  m_line = line;
  CDialog::OnOK();
}
