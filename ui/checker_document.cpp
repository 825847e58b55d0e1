// The main dialog's document: the save command, and what the dialog knows
// about the source box's edits (ui/kestrineDlg.h).
#include "text/save_name.h"
#include "text/source_document.h"
#include "ui/kestrineDlg.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"

namespace {

bool FileExists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

void CCheckerDlg::MarkSourceUnmodified(const CString& text) {
  m_unmodifiedSource = text.str();
  if (HWND edit = GetDlgItem(IDC_SOURCE_EDIT)) ::SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
}

void CCheckerDlg::ShowDocument(const CString& text, const DocumentEncoding& encoding) {
  SetDlgItemText(IDC_SOURCE_EDIT, text);
  m_encoding = encoding;
  MarkSourceUnmodified(text);
}

BOOL CCheckerDlg::IsSourceModified() const {
  HWND edit = GetDlgItem(IDC_SOURCE_EDIT);
  if (edit == nullptr) return FALSE;
  // The edit box's own flag sees typing, pasting, cutting and undoing; a
  // text set by another program shows only in the text itself.
  if (::SendMessageW(edit, EM_GETMODIFY, 0, 0) != 0) return TRUE;
  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  return text != m_unmodifiedSource ? TRUE : FALSE;
}

BOOL CCheckerDlg::SaveModified() {
  if (!IsSourceModified()) return TRUE;
  switch (MessageBox(kSaveChangesQuestion, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return SaveSource();
    case IDNO:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CCheckerDlg::SaveSource() {
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFilesFilter);
  // A cancelled dialog is no failure: nothing is written, nothing is said.
  if (dlg.DoModal() != IDOK) return FALSE;
  const CString chosen = dlg.GetPathName();
  const CString path = WithCExtension(chosen.view());

  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  DocumentEncoding encoding = m_encoding;
  EncodedDocument encoded = EncodeDocument(text.view(), encoding);
  if (encoded.unencodable > 0) {
    CString question;
    question.Format(kUnencodableQuestionFormat, static_cast<unsigned>(encoded.unencodable),
                    static_cast<unsigned>(encoded.first_unencodable_line));
    switch (MessageBox(question, nullptr, MB_YESNOCANCEL | MB_ICONWARNING)) {
      case IDYES:
        encoding = DocumentEncoding{TextEncoding::kUtf8, false};
        encoded = EncodeDocument(text.view(), encoding);
        break;
      case IDNO:
        break;  // saved with '?' in their place, as the user chose
      default:
        return FALSE;
    }
  }

  // The save dialog asked about the name as chosen, not about this one.
  if (path != chosen.view() && FileExists(path)) {
    const CString question = ReplacePercentOne(kReplaceQuestion, path.view());
    if (MessageBox(question, nullptr, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return FALSE;
  }

  SaveSourceFile(path, BytesToSave(encoded.bytes, encoding));
  m_encoding = encoding;
  MarkSourceUnmodified(text);
  return TRUE;
}

void CCheckerDlg::OnOK() {
  if (SaveModified()) CDialog::OnOK();
}

void CCheckerDlg::OnCancel() {
  if (SaveModified()) CDialog::OnCancel();
}

BOOL CCheckerDlg::OnQueryEndSession() { return SaveModified(); }
