/*
 * Routes the main window's messages to its handlers and carries out opening, checking and the
 * drawing of the minimised icon. An opened file goes from ReadSourceFile through ShowSource into
 * the source box; a check takes the box's text back to bytes in m_encoding, writes the report and
 * then hands the same text to ShowDiagnoses. OpenPath replaces the document without asking, so its
 * callers must have had SaveModified agree first. Failures thrown while reading leave OpenPath
 * before the box is touched.
 */
#include "ui/kestrineDlg.h"

#include "engine/match_check.h"
#include "text/source_document.h"
#include "text/source_file.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"
#include "ui/window_messages.h"

// ---------------------------------------------------------------------------
// CAboutDlg

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------
// CCheckerDlg

CCheckerDlg::CCheckerDlg(CWnd* pParent) : CDialog(IDD_CHECKER_DIALOG, pParent) {
  // With no application object there is nothing to load the icon from, so the handle stays null.
  m_hIcon = AfxGetApp() != nullptr ? AfxGetApp()->LoadIcon(IDR_MAINFRAME) : nullptr;
}

CCheckerDlg::~CCheckerDlg() = default;

void CCheckerDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // SetUpWindow works through m_editReport and m_editSource, so both bindings have to exist before
  // OnInitDialog reaches it.
  DDX_Control(pDX, IDC_REPORT_EDIT, m_editReport);
  DDX_Control(pDX, IDC_SOURCE_EDIT, m_editSource);
}

// Keyboard shortcuts arrive here too: PreTranslateMessage posts the WM_COMMAND a button would
// send, so Ctrl+O and a click on the open button both end in OnOpenFile.
BEGIN_MESSAGE_MAP(CCheckerDlg, CDialog)
  ON_WM_QUERYENDSESSION()
  ON_WM_SYSCOMMAND()
  ON_WM_PAINT()
  ON_WM_QUERYDRAGICON()
  ON_BN_CLICKED(IDC_OPEN_FILE, OnOpenFile)
  ON_BN_CLICKED(IDC_CHECK_MATCH, OnCheckMatch)
  ON_BN_CLICKED(IDC_SAVE_FILE, OnSaveFile)
  ON_BN_CLICKED(IDC_ABOUT, OnAboutButton)
  ON_BN_CLICKED(IDC_NOTES, OnNotesButton)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DROPFILES()
  ON_MESSAGE(kDpiChangedMessage, OnDpiChanged)
  ON_MESSAGE(kOpenAtStartMessage, OnOpenAtStart)
  ON_MESSAGE(kCaretMovedMessage, OnCaretMoved)
  ON_COMMAND(ID_NEXT_DIAGNOSIS, OnNextDiagnosis)
  ON_COMMAND(ID_PREVIOUS_DIAGNOSIS, OnPreviousDiagnosis)
  ON_COMMAND(ID_GOTO_LINE, OnGotoLine)
  ON_COMMAND(ID_APPLY_FIX, OnApplyFix)
  ON_EN_CHANGE(IDC_SOURCE_EDIT, OnSourceChanged)
  ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CCheckerDlg::OnInitDialog() {
  CDialog::OnInitDialog();

  CMenu* pSysMenu = GetSystemMenu(FALSE);
  if (pSysMenu != nullptr) {
    CString strAboutMenu;
    strAboutMenu.LoadString(IDS_ABOUTBOX);
    if (!strAboutMenu.IsEmpty()) {
      pSysMenu->AppendMenu(MF_SEPARATOR);
      pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
    }
  }

  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  SetUpWindow();
  return TRUE;
}

void CCheckerDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // The masked id can equal IDM_ABOUTBOX only while that constant has its own low four bits clear;
  // keep this when renumbering it.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

POINT CCheckerDlg::IconPosition(int clientWidth, int clientHeight, int iconWidth, int iconHeight) {
  // A client width of 33 with an icon of 32 gives (33 - 32 + 1) / 2 = 1; a width of 20 gives -11 /
  // 2 = -5, so the icon sticks out on both sides.
  return POINT{(clientWidth - iconWidth + 1) / 2, (clientHeight - iconHeight + 1) / 2};
}

void CCheckerDlg::OnPaint() {
  if (IsIconic()) {
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    RECT rect;
    GetClientRect(&rect);
    const POINT at = IconPosition(rect.right - rect.left, rect.bottom - rect.top, cxIcon, cyIcon);
    dc.DrawIcon(at.x, at.y, m_hIcon);
  } else {
    CDialog::OnPaint();
  }
}

HCURSOR CCheckerDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

void CCheckerDlg::OnOpenFile() {
  if (!SaveModified()) return;
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kAllFilesFilter);
  // A cancelled dialog is no failure: nothing changes.
  if (dlg.DoModal() != IDOK) return;
  OpenPath(dlg.GetPathName());
}

void CCheckerDlg::OpenPath(const CString& path) {
  const OpenedSource source = ReadSourceFile(path);
  if (source.TooLarge()) {
    // The box keeps what it holds.
    CString message;
    message.Format(kTooLargeFormat, static_cast<unsigned long long>(source.file_length),
                   static_cast<unsigned long long>(kMaxSourceBytes));
    // The path goes in after Format has run, so a percent sign in a file name is not taken for a
    // format specifier.
    MessageBox(ReplacePercentOne(message.view(), path.view()), nullptr, MB_OK | MB_ICONSTOP);
    return;
  }
  const ShownDocument document = ShowSource(source);
  ShowDocument(document.text, document.encoding);
  // Shows m_encoding and the caret of the text now in the box, so it has to come after
  // ShowDocument.
  ShowOpenedFile(path);
  RememberTextEnd(path, source);

  // Saving over the same file would lose what is not shown: say so.
  if (source.IsCut()) {
    CString warning;
    warning.Format(kCutWarningFormat, static_cast<unsigned>(source.ShownLength()),
                   static_cast<unsigned long long>(source.file_length));
    MessageBox(ReplacePercentOne(warning.view(), path.view()), nullptr, MB_OK | MB_ICONWARNING);
  }
}

void CCheckerDlg::OnCheckMatch() {
  CString text;
  GetDlgItemText(IDC_SOURCE_EDIT, text);
  // The report is the program's own code page 936 text.
  SetDlgItemText(IDC_REPORT_EDIT, CString(RunMatchCheck(BytesToCheck(text.view(), m_encoding))));
  // Diagnoses the text read above instead of reading the box again, so report and status bar
  // describe the same content.
  ShowDiagnoses(text);
}

void CCheckerDlg::OnSaveFile() {
  // A save may have turned the document into UTF-8.
  if (SaveSource()) ShowEncoding();
}

void CCheckerDlg::OnAboutButton() { MessageBox(kAboutMessage); }

void CCheckerDlg::OnNotesButton() { MessageBox(kNotesMessage); }
