#include "app/kestrine.h"

#include "ui/kestrineDlg.h"

BEGIN_MESSAGE_MAP(CCheckerApp, CWinApp)
  ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

CCheckerApp::CCheckerApp() = default;

CCheckerApp::~CCheckerApp() = default;

BOOL CCheckerApp::InitInstance() {
  AfxEnableControlContainer();
  Enable3dControlsStatic();

  CCheckerDlg dlg;
  // "Open with" and a drop on the program's icon name the file first.
  if (!m_arguments.empty()) dlg.OpenAtStart(CString(m_arguments.front()));
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
