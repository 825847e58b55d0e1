// CCheckerDlg beyond its template: the status bar and the diagnosis, going
// to a line (Ctrl+G, a double-click on the report), opening from the command
// line and by drop, the keyboard, the layout.
#include <algorithm>
#include <string>

#include "diagnostics/diagnostic.h"
#include "framework/shell_input.h"
#include "text/box_position.h"
#include "text/source_document.h"
#include "ui/box_fix.h"
#include "ui/diagnosis_status.h"
#include "ui/goto_line_dlg.h"
#include "ui/kestrineDlg.h"
#include "ui/line_references.h"
#include "ui/saved_text_diagnoses.h"
#include "ui/resource.h"
#include "ui/window_messages.h"

namespace {

// The values are the bar's part indexes from left to right, so the edges array in LayOut has to
// keep the same order.
enum StatusPart { kDiagnosisPart, kCaretPart, kEncodingPart, kLineEndPart, kFileNamePart, kPartCount };

// The fixed parts' widths, in dialog units (the diagnosis takes the rest).
constexpr int kCaretPartWidth = 90;
constexpr int kEncodingPartWidth = 50;
constexpr int kLineEndPartWidth = 60;
constexpr int kFileNamePartWidth = 110;

// "GBK", "UTF-8" or "UTF-8 BOM".
std::wstring EncodingStatus(const DocumentEncoding& encoding) {
  return std::wstring(EncodingName(encoding)) + (encoding.bom ? L" BOM" : L"");
}

// "Windows (CRLF)" or "Unix (LF)", as Notepad names them.
const wchar_t* LineEndStatus(LineEnd style) { return style == LineEnd::kLf ? L"Unix (LF)" : L"Windows (CRLF)"; }

// The name of `path` without its folder.
std::wstring FileNameOf(const std::wstring& path) {
  // For "C:\src\a.c" the last separator is at index 6, and the name starts at 7; a path without
  // one is returned whole.
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

LayoutRect ClientRectOf(HWND control, HWND parent) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // GetWindowRect answers in screen coordinates; the count of 2 converts both corners of the
  // rectangle.
  MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The high bit says the key is held down; the low bit is the toggle state and is masked off.
bool KeyIsDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Messages after which the source box's caret may stand elsewhere.
bool MovesTheCaret(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CCheckerDlg::SetUpWindow() {
  m_dpi = WindowDpi(m_hWnd);
  // The boxes take texts of any length (the template's default is 30 000
  // characters of typing).
  m_editSource.SetLimitText(0);
  m_editReport.SetLimitText(0);
  // Without a bar the rest is skipped: m_layoutReady stays false, so LayOut leaves the template's
  // positions alone, and no smallest size is set.
  if (!m_statusBar.Create(this, IDC_STATUS_BAR)) return;
  const int status_height = m_statusBar.Height();

  RECT client{};
  GetClientRect(&client);
  m_layoutBase.client_width = client.right;
  // The base describes the window as it will be once grown: a client height of 400 and a bar of 20
  // are stored as 420, while the boxes are measured at their present places.
  m_layoutBase.client_height = client.bottom + status_height;
  m_layoutBase.source = ClientRectOf(GetDlgItem(IDC_SOURCE_EDIT), m_hWnd);
  m_layoutBase.report = ClientRectOf(GetDlgItem(IDC_REPORT_EDIT), m_hWnd);
  m_layoutBase.status_height = status_height;
  // Set before the window is resized, because the resulting WM_SIZE calls LayOut, which places the
  // bar for the first time.
  m_layoutReady = true;

  // Grow by the bar, so that the template's controls keep their places.
  RECT window{};
  GetWindowRect(m_hWnd, &window);
  int width = window.right - window.left;
  int height = window.bottom - window.top + status_height;
  SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  // A window larger than the work area (high DPI on a small screen) is
  // fitted into it; it is then the smallest it can be made.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
  const int work_width = monitor.rcWork.right - monitor.rcWork.left;
  const int work_height = monitor.rcWork.bottom - monitor.rcWork.top;
  if (width > work_width || height > work_height) {
    width = std::min(width, work_width);
    height = std::min(height, work_height);
    SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // Until here the size was zero and OnGetMinMaxInfo imposed nothing, so it could not hold back
  // the fitting above.
  m_minWindowSize = {width, height};

  AcceptDroppedFiles(m_hWnd);
  ShowEncoding();
  UpdateCaretStatus();
  // Posted, so that OnInitDialog can finish before a file is read or a message box about it
  // appears.
  if (!m_openAtStart.IsEmpty()) PostMessageW(m_hWnd, kOpenAtStartMessage, 0, 0);
}

void CCheckerDlg::LayOut(int width, int height) {
  if (!m_layoutReady) return;
  const WindowLayout layout = LayOutWindow(m_layoutBase, width, height);
  const auto place = [](HWND control, const LayoutRect& r) {
    SetWindowPos(control, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  };
  place(GetDlgItem(IDC_SOURCE_EDIT), layout.source);
  place(GetDlgItem(IDC_REPORT_EDIT), layout.report);
  place(m_statusBar.m_hWnd, layout.status);

  const auto across = [this](int dialog_units) {
    // Dialog units depend on the dialog's font, so the widths are mapped at each layout and follow
    // a change of DPI.
    RECT r{0, 0, dialog_units, 0};
    MapDialogRect(m_hWnd, &r);
    return r.right;
  };
  // Each value is a part's right edge, worked out from the right. If the widths map to 220, 120,
  // 100 and 180 pixels in a window of 1000, the edges are 780, 660, 560 and 380.
  const int line_end_edge = width - across(kFileNamePartWidth);
  const int encoding_edge = line_end_edge - across(kLineEndPartWidth);
  const int caret_edge = encoding_edge - across(kEncodingPartWidth);
  const int diagnosis_edge = caret_edge - across(kCaretPartWidth);
  // In a status bar an edge of -1 means "up to the border", as wanted for the file name. A narrow
  // window could make the others negative, so they stop at 0.
  const int edges[kPartCount] = {std::max(0, diagnosis_edge), std::max(0, caret_edge), std::max(0, encoding_edge),
                                 std::max(0, line_end_edge), -1};
  m_statusBar.SetParts(edges, kPartCount);
}

void CCheckerDlg::OnSize(UINT type, int cx, int cy) {
  // A minimised window reports an empty client area, which would collapse the boxes.
  if (type == SIZE_MINIMIZED) return;
  LayOut(cx, cy);
}

void CCheckerDlg::OnGetMinMaxInfo(MINMAXINFO* info) {
  // The message also arrives while the window is being created, before SetUpWindow has settled a
  // size.
  if (m_minWindowSize.cx > 0) info->ptMinTrackSize = {m_minWindowSize.cx, m_minWindowSize.cy};
}

LRESULT CCheckerDlg::OnDpiChanged(WPARAM wParam, LPARAM lParam) {
  const UINT dpi = LOWORD(wParam);
  if (dpi != 0 && m_dpi != 0 && dpi != m_dpi) {
    // Base and smallest size are scaled before the window is moved: SetWindowPos below leads to
    // OnSize and OnGetMinMaxInfo, which must already see the new values.
    m_layoutBase = ScaleLayoutBase(m_layoutBase, static_cast<int>(m_dpi), static_cast<int>(dpi));
    // The window size travels in the client fields of an otherwise empty base, so that it is
    // scaled by the same rules as the layout.
    const LayoutBase size = ScaleLayoutBase(
        LayoutBase{m_minWindowSize.cx, m_minWindowSize.cy, {}, {}, 0}, static_cast<int>(m_dpi), static_cast<int>(dpi));
    m_minWindowSize = {size.client_width, size.client_height};
    m_dpi = dpi;
  }
  // Windows passes the rectangle it wants for the new DPI; taking it as given keeps the window on
  // the monitor it moved to.
  const auto* suggested = FromMessageParameter<const RECT*>(lParam);
  SetWindowPos(m_hWnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  return 0;
}

void CCheckerDlg::SetStatus(int part, const std::wstring& text) {
  if (m_statusBar.m_hWnd != nullptr) m_statusBar.SetText(part, text);
}

void CCheckerDlg::ShowEncoding() {
  SetStatus(kEncodingPart, EncodingStatus(m_encoding));
  SetStatus(kLineEndPart, LineEndStatus(m_encoding.line_end));
}

void CCheckerDlg::ShowOpenedFile(const CString& path) {
  m_diagnoses.Clear();
  // Cleared together with the list, so that a repair asked for on the new text first diagnoses it.
  m_diagnosedText = CString();
  SetStatus(kDiagnosisPart, L"");
  ShowEncoding();
  SetStatus(kFileNamePart, FileNameOf(path.str()));
  UpdateCaretStatus();
}

void CCheckerDlg::ShowDiagnoses(const CString& numbered, bool select) {
  // The diagnoses are now those of this text: a pending live update is moot.
  KillTimer(m_hWnd, kLiveDiagnosisTimer);
  // The list and m_diagnosedText change together, since the positions in a diagnosis mean
  // something only in the text it was made from. ShowCurrentDiagnosis reads both, so it is called
  // last.
  m_diagnoses.Reset(DiagnoseTextToSave(BytesToCheck(numbered.view(), m_encoding)));
  m_diagnosedText = numbered;
  if (m_diagnoses.Empty()) {
    SetStatus(kDiagnosisPart, WideFromUtf8(kAllPairedStatus));
    return;
  }
  ShowCurrentDiagnosis(select);
}

void CCheckerDlg::ShowCurrentDiagnosis(bool select) {
  if (m_diagnoses.Empty()) return;
  const diag::Diagnostic& d = m_diagnoses.Current();
  // Found here just to name the repair in the status text; without one, a null pointer is passed
  // and the diagnosis stands alone.
  const std::optional<BoxFix> fix = BoxFixFor(d, BytesToCheck(m_diagnosedText.view(), m_encoding), m_encoding.encoding);
  SetStatus(kDiagnosisPart, WideFromUtf8(DiagnosisStatus(d, m_diagnoses.Index() + 1, m_diagnoses.Count(),
                                                         fix ? &fix->fix : nullptr)));
  if (select) SelectSourceLine(FixLine(d));
}

void CCheckerDlg::OnSourceChanged() {
  // Text the program puts in itself, as when a file is opened, is not typing and starts no live
  // diagnosis.
  if (m_settingSource) return;
  // A new edit starts the pause again.
  SetTimer(m_hWnd, kLiveDiagnosisTimer, kLiveDiagnosisPause, nullptr);
}

void CCheckerDlg::OnTimer(UINT_PTR id) {
  if (id != kLiveDiagnosisTimer) return;
  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  // A Windows timer keeps firing until it is killed; ShowDiagnoses does that, so each pause leads
  // to one run. Passing false leaves the caret where the user is typing.
  ShowDiagnoses(text, false);
}

void CCheckerDlg::SelectSourceLine(int number) {
  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  // The range goes straight into EM_SETSEL and so has to count the box's characters, not bytes;
  // that is why the encoding is passed along.
  const BoxRange line = BoxLine(BytesToCheck(text.view(), m_encoding), number, m_encoding.encoding);
  HWND source = GetDlgItem(IDC_SOURCE_EDIT);
  ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(source), TRUE);
  ::SendMessageW(source, EM_SETSEL, static_cast<WPARAM>(line.start), static_cast<LPARAM>(line.end));
  ::SendMessageW(source, EM_SCROLLCARET, 0, 0);
  UpdateCaretStatus();
}

void CCheckerDlg::OnGotoLine() {
  HWND source = GetDlgItem(IDC_SOURCE_EDIT);
  const auto count = static_cast<int>(::SendMessageW(source, EM_GETLINECOUNT, 0, 0));
  // The remembered caret line is brought into 1 to count: -1, its value before the first update,
  // becomes 1, and 50 in a box of 40 lines becomes 40.
  CGotoLineDlg dialog(this, std::max(1, std::min(m_caretLine, count)), count);
  if (dialog.DoModal() == IDOK) SelectSourceLine(dialog.Line());
}

bool CCheckerDlg::GoToReportedLine() {
  HWND report = GetDlgItem(IDC_REPORT_EDIT);
  // The double-click's first click has put the caret under the pointer.
  DWORD caret = 0;
  ::SendMessageW(report, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
  const auto line = static_cast<WPARAM>(::SendMessageW(report, EM_LINEFROMCHAR, caret, 0));
  const auto line_start = static_cast<DWORD>(::SendMessageW(report, EM_LINEINDEX, line, 0));
  const auto length = static_cast<size_t>(::SendMessageW(report, EM_LINELENGTH, line_start, 0));
  // EM_GETLINE takes the buffer's size in its first character.
  std::wstring text(std::max<size_t>(length, 1), L'\0');
  // An empty line still gets a buffer of one character, because the size has to be written
  // somewhere.
  text[0] = static_cast<wchar_t>(std::min<size_t>(length, 0xFFFF));
  const auto got = static_cast<size_t>(::SendMessageW(report, EM_GETLINE, line, reinterpret_cast<LPARAM>(text.data())));
  text.resize(std::min(got, length));
  // The pointer's place is given relative to the line: caret 57 in a line starting at 50 is offset
  // 7.
  const int named = ReportLineAt(std::wstring_view(text), caret - line_start);
  // Zero means that no source line is named there; the double-click then goes on to the box and
  // does its usual work.
  if (named == 0) return false;
  SelectSourceLine(named);
  return true;
}

void CCheckerDlg::OnNextDiagnosis() {
  m_diagnoses.Next();
  ShowCurrentDiagnosis();
}

void CCheckerDlg::OnPreviousDiagnosis() {
  m_diagnoses.Previous();
  ShowCurrentDiagnosis();
}

void CCheckerDlg::UpdateCaretStatus() {
  HWND source = GetDlgItem(IDC_SOURCE_EDIT);
  if (source == nullptr || m_statusBar.m_hWnd == nullptr) return;
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(source, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // Takes the end of the selection as the caret, so a selected range reports where it ends.
  const auto line = static_cast<int>(::SendMessageW(source, EM_LINEFROMCHAR, end, 0));
  const auto line_start = static_cast<DWORD>(::SendMessageW(source, EM_LINEINDEX, line, 0));
  // The first characters of the line are enough to see its prefix.
  wchar_t head[16] = {};
  // Asks for at most 15 of the 16 characters; EM_GETLINE adds no terminator, so the last one stays
  // zero.
  head[0] = static_cast<wchar_t>(sizeof head / sizeof head[0] - 1);
  const auto got = static_cast<size_t>(::SendMessageW(source, EM_GETLINE, line, reinterpret_cast<LPARAM>(head)));
  const size_t prefix = NumberPrefixLength(std::wstring_view(head, std::min<size_t>(got, 15)));
  const int column = CaretColumn(prefix, end - line_start);
  // Key and mouse messages bring many calls that change nothing, and this spares the bar a redraw.
  // Both members start at -1, which no real line number equals, so the first call gets through.
  if (line + 1 == m_caretLine && column == m_caretColumn) return;
  m_caretLine = line + 1;
  m_caretColumn = column;
  SetStatus(kCaretPart, WideFromUtf8(CaretStatus(m_caretLine, m_caretColumn)));
}

LRESULT CCheckerDlg::OnCaretMoved(WPARAM, LPARAM) {
  UpdateCaretStatus();
  return 0;
}

LRESULT CCheckerDlg::OnOpenAtStart(WPARAM, LPARAM) {
  const CString path = m_openAtStart;
  // Emptied before opening, so that a failure thrown by OpenPath does not leave the path behind
  // for a second try.
  m_openAtStart = CString();
  if (SaveModified()) OpenPath(path);
  return 0;
}

void CCheckerDlg::OnDropFiles(HDROP drop) {
  const std::vector<std::wstring> files = TakeDroppedFiles(drop);
  if (files.empty()) return;
  // Several files: the first.
  if (SaveModified()) OpenPath(CString(files.front()));
}

BOOL CCheckerDlg::PreTranslateMessage(MSG* msg) {
  // Messages for windows outside this one, such as the go-to-line dialog, which is owned but no
  // child, keep their keys.
  if (m_hWnd != nullptr && (msg->hwnd == m_hWnd || IsChild(m_hWnd, msg->hwnd))) {
    if (msg->message == WM_KEYDOWN) {
      const bool ctrl = KeyIsDown(VK_CONTROL);
      const bool shift = KeyIsDown(VK_SHIFT);
      const bool alt = KeyIsDown(VK_MENU);
      WPARAM command = 0;
      if (ctrl && !shift && !alt && msg->wParam == 'O') command = MAKEWPARAM(IDC_OPEN_FILE, BN_CLICKED);
      if (ctrl && !shift && !alt && msg->wParam == 'S') command = MAKEWPARAM(IDC_SAVE_FILE, BN_CLICKED);
      if (!ctrl && !shift && !alt && msg->wParam == VK_F5) command = MAKEWPARAM(IDC_CHECK_MATCH, BN_CLICKED);
      // Shift is allowed here alone, as it picks the direction.
      if (!ctrl && !alt && msg->wParam == VK_F8) command = MAKEWPARAM(shift ? ID_PREVIOUS_DIAGNOSIS : ID_NEXT_DIAGNOSIS, 0);
      if (ctrl && !shift && !alt && msg->wParam == 'G') command = MAKEWPARAM(ID_GOTO_LINE, 0);
      if (ctrl && !shift && !alt && msg->wParam == VK_OEM_PERIOD) command = MAKEWPARAM(ID_APPLY_FIX, 0);
      if (command != 0) {
        // Posted, so that a file dialog does not open in the middle of message filtering.
        // Returning TRUE swallows the key before the edit box can act on it.
        PostMessageW(m_hWnd, WM_COMMAND, command, 0);
        return TRUE;
      }
    }
    // A right-click on the status bar shows its menu.
    if (msg->hwnd == m_statusBar.m_hWnd && msg->message == WM_RBUTTONUP) {
      // The coordinates are signed 16-bit values: 0xFFFF has to become -1, not 65535.
      POINT at{static_cast<short>(LOWORD(msg->lParam)), static_cast<short>(HIWORD(msg->lParam))};
      ClientToScreen(msg->hwnd, &at);
      ShowStatusBarMenu(at);
      return TRUE;
    }
    // A double-click on a report line that names a source line goes there.
    if (msg->hwnd == GetDlgItem(IDC_REPORT_EDIT) && msg->message == WM_LBUTTONDBLCLK && GoToReportedLine())
      return TRUE;
    if (msg->hwnd == GetDlgItem(IDC_SOURCE_EDIT) && MovesTheCaret(msg->message) &&
        (msg->message != WM_MOUSEMOVE || (msg->wParam & MK_LBUTTON) != 0)) {
      // The box has not handled this message yet, so its caret is still at the old place; the
      // posted message is read after that. Mouse moves count just while the left button drags a
      // selection.
      PostMessageW(m_hWnd, kCaretMovedMessage, 0, 0);
    }
  }
  return CDialog::PreTranslateMessage(msg);
}
