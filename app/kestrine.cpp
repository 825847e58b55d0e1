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
  m_pMainWnd = &dlg;
  dlg.DoModal();
  return FALSE;
}
