// CCheckerDlg's repair of a diagnosis: Ctrl+. and the status bar's menu.
#include <optional>
#include <string>

#include "diagnostics/repair/fix_its.h"
#include "text/source_document.h"
#include "ui/box_fix.h"
#include "ui/diagnosis_status.h"
#include "ui/kestrineDlg.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"

namespace {

// The question asked before a guessed repair: its diagnosis, then the repair.
std::wstring GuessedFixQuestion(const diag::Diagnostic& d, const diag::FixIt& fix) {
  return std::wstring(kGuessedFixQuestionHead) + WideFromUtf8(DiagnosisStatus(d)) + kGuessedFixQuestionAsk +
         WideFromUtf8(diag::FixItTitle(fix, diag::Lang::kChinese)) + kGuessedFixQuestionEnd;
}

}  // namespace

void CCheckerDlg::OnApplyFix() {
  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  if (m_diagnoses.Empty() || text.str() != m_diagnosedText.str()) {
    // Nothing shown yet for this text: the bar catches up first.
    if (text.str() != m_diagnosedText.str()) ShowDiagnoses(text, false);
    // The list can be empty after catching up as well: then there is nothing to repair, and the
    // beep says so.
    if (m_diagnoses.Empty()) MessageBeep(MB_OK);
    return;
  }
  // A copy, so that d stays valid whatever resets m_diagnoses later in this call.
  const diag::Diagnostic d = m_diagnoses.Current();
  const std::optional<BoxFix> fix = BoxFixFor(d, BytesToCheck(text.view(), m_encoding), m_encoding.encoding);
  if (!fix) {
    MessageBeep(MB_OK);
    return;
  }
  // No is the default button, and any answer but Yes leaves the text as it was.
  if (AsksBeforeFixing(d) &&
      MessageBox(CString(GuessedFixQuestion(d, fix->fix)), nullptr, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;

  // One replacement, so that the box's own undo (Ctrl+Z) takes it back whole.
  const BoxReplacement<wchar_t> edit = ApplyBoxFix(text.view(), *fix);
  // Focus moves first; then the old range is selected, replaced with undo allowed (TRUE), and the
  // new range selected. select_start and select_end count in the changed text, so they fit only
  // after the replacement.
  HWND source = GetDlgItem(IDC_SOURCE_EDIT);
  ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(source), TRUE);
  ::SendMessageW(source, EM_SETSEL, static_cast<WPARAM>(edit.start), static_cast<LPARAM>(edit.end));
  ::SendMessageW(source, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(edit.text.c_str()));
  ::SendMessageW(source, EM_SETSEL, static_cast<WPARAM>(edit.select_start), static_cast<LPARAM>(edit.select_end));
  ::SendMessageW(source, EM_SCROLLCARET, 0, 0);

  CString fixed;
  GetDlgItemText(IDC_SOURCE_EDIT, fixed);
  // The replacement counts as an edit and starts the live timer; diagnosing at once stops it
  // again. Passing false keeps the selection just made.
  ShowDiagnoses(fixed, false);
  UpdateCaretStatus();
}

void CCheckerDlg::ShowStatusBarMenu(POINT screen) {
  bool can_fix = false;
  if (!m_diagnoses.Empty()) {
    // Looks at m_diagnosedText, not at the box, because the diagnosis' positions belong to that
    // text. If the box has changed since, OnApplyFix notices it when the entry is chosen.
    can_fix = BoxFixFor(m_diagnoses.Current(), BytesToCheck(m_diagnosedText.view(), m_encoding), m_encoding.encoding)
                  .has_value();
  }
  const UINT any = m_diagnoses.Empty() ? MF_GRAYED : MF_ENABLED;
  CPopupMenu menu;
  menu.AppendMenu(MF_STRING | (can_fix ? MF_ENABLED : MF_GRAYED), ID_APPLY_FIX, kApplyFixMenuItem);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | any, ID_NEXT_DIAGNOSIS, kNextDiagnosisMenuItem);
  menu.AppendMenu(MF_STRING | any, ID_PREVIOUS_DIAGNOSIS, kPreviousDiagnosisMenuItem);
  const UINT chosen = menu.Track(m_hWnd, screen);
  // Zero means the menu was closed without a choice. A choice goes through the message map like
  // the keyboard's commands.
  if (chosen != 0) PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
}
