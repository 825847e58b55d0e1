// CWinApp: the one application object, and what the framework gives it.
//
// The program defines one global object of a class derived from CWinApp;
// its constructor registers it (AfxGetApp). The framework's entry point
// (framework/win_main.cpp) derives the names from the executable's path
// (InitApplicationNames) and takes the command line's arguments
// (m_arguments), calls InitInstance, and when that returns false
// runs ExitInstance without a message loop. The help command OnHelp asks
// the help engine for the help file beside the executable, at the context of
// the dialog that answers F1; tests replace the engine with SetHelpEngine.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/text_string.h"
#include "framework/cmd_target.h"
#include "framework/framework_ids.h"
#include "framework/wnd.h"

// String-table ids of the application title (the program has none) and of
// the message shown when the help engine cannot be started.
constexpr unsigned kAppTitleStringId = IDS_APP_TITLE;
constexpr unsigned kHelpFailedStringId = IDS_HELP_FAILED;

// Starts the help engine: (owner, help file, command, data) -> success.
using HelpEngine = std::function<bool(HWND, const std::wstring&, UINT, ULONG_PTR)>;

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const wchar_t* appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitInstance();
  // The message loop, for an application whose InitInstance returns true.
  virtual int Run();
  virtual int ExitInstance();

  // Sets the executable name, the help file path and (unless given to the
  // constructor) the application name from the executable's path.
  void InitApplicationNames();
  void InitApplicationNames(const CString& modulePath);

  // Icon `id` of the program's resources at the system's large icon size.
  HICON LoadIcon(UINT id) const;

  // The help command (ID_HELP).
  void OnHelp();
  // Installs `engine` (an empty one restores WinHelpW); returns the old one.
  static HelpEngine SetHelpEngine(HelpEngine engine);

  CWnd* m_pMainWnd = nullptr;
  CString m_strAppName;
  CString m_strExeName;
  CString m_strHelpFilePath;
  // The arguments after the program's name, set by the framework's entry
  // point (empty when InitInstance is called otherwise, as by tests).
  std::vector<std::wstring> m_arguments;

 private:
  bool has_own_name_;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The start-up services the program calls once. This framework has no
// ActiveX control container and every Windows since 4.0 draws dialogs in 3-D,
// so both have nothing left to do.
void AfxEnableControlContainer();
BOOL Enable3dControlsStatic();

// The framework's main routine, called by the program's entry point.
int AfxWinMain();
