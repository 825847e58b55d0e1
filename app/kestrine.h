// The application class: starts the main dialog and ends with it.
//
// InitInstance turns on the framework's optional dialog services, hands the
// file named first on the command line to the dialog to open, runs
// CCheckerDlg modally as the main window and returns false, so the program
// ends when the dialog closes. F1 (ID_HELP) runs the framework's OnHelp.
#pragma once

#include "framework/afxwin.h"

class CCheckerApp : public CWinApp {
 public:
  CCheckerApp();
  ~CCheckerApp() override;

  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

extern CCheckerApp theApp;
