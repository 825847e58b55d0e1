// The main dialog's document: the save command, and what the dialog knows
// about the source box's edits (ui/kestrineDlg.h).
#include <string>

#include "framework/file_exception.h"
#include "text/save_name.h"
#include "text/source_document.h"
#include "ui/kestrineDlg.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"

namespace {

bool FileExists(const CString& path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// `path` made absolute, as the file system resolves it; empty when it cannot be.
std::wstring FullPathOf(const CString& path) {
  const DWORD size = GetFullPathNameW(path, 0, nullptr, nullptr);
  if (size == 0) return {};
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path, size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

// Whether two full paths name the same file (Windows' names ignore case).
bool SamePath(const std::wstring& a, const std::wstring& b) {
  return !a.empty() && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                            static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

void CCheckerDlg::RememberTextEnd(const CString& path, const OpenedSource& source) {
  m_cutFile = source.IsCut() ? FullPathOf(path) : std::wstring();
  m_bytesAfterNul = source.IsCut() ? source.file_length - source.ShownLength() : 0;
}

void CCheckerDlg::MarkSourceUnmodified(const CString& text) {
  m_unmodifiedSource = text.str();
  if (HWND edit = GetDlgItem(IDC_SOURCE_EDIT)) ::SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
}

void CCheckerDlg::ShowDocument(const CString& text, const DocumentEncoding& encoding) {
  // A document put into the box is no edit: the diagnosis waits for a check.
  KillTimer(m_hWnd, kLiveDiagnosisTimer);
  m_settingSource = true;
  SetDlgItemText(IDC_SOURCE_EDIT, text);
  m_settingSource = false;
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
        encoding.encoding = TextEncoding::kUtf8;
        encoding.bom = false;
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

  // The bytes from the file's NUL on were never shown: a save over that
  // file drops them, only when the user says so.
  const bool over_cut_file = SamePath(m_cutFile, FullPathOf(path));
  if (over_cut_file) {
    CString question;
    question.Format(kDropAfterNulQuestionFormat, static_cast<unsigned long long>(m_bytesAfterNul));
    if (MessageBox(ReplacePercentOne(question.view(), m_cutFile), nullptr, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) !=
        IDYES)
      return FALSE;
  }

  SaveSourceFile(path, BytesToSave(encoded.bytes, encoding));
  if (over_cut_file) {
    m_cutFile.clear();
    m_bytesAfterNul = 0;
  }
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
