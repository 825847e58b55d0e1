#include "framework/win_app.h"

#include <string>

#include "framework/app_names.h"
#include "framework/message_box.h"
#include "framework/shell_input.h"

namespace {

CWinApp* g_app = nullptr;

HelpEngine& Engine() {
  static HelpEngine engine;
  return engine;
}

bool StartHelp(HWND owner, const std::wstring& file, UINT command, ULONG_PTR data) {
  if (Engine()) return Engine()(owner, file, command, data);
  return WinHelpW(owner, file.c_str(), command, data) != FALSE;
}

CString ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n < path.size()) {
      path.resize(n);
      return {path};
    }
    path.resize(path.size() * 2);
  }
}

// The help context of the first window that answers: the window with the
// mouse capture, then the one with the focus, then the last active pop-up
// of the main window, each followed by its parents and owners.
DWORD FindHelpContext(HWND main) {
  const HWND starts[] = {GetCapture(), GetFocus(), main != nullptr ? GetLastActivePopup(main) : nullptr};
  for (HWND start : starts) {
    for (HWND h = start; h != nullptr; h = GetParent(h)) {
      const CWnd* wnd = CWnd::FromHandlePermanent(h);
      if (wnd == nullptr) continue;
      const DWORD context = wnd->GetHelpContext();
      if (context != 0) return context;
    }
  }
  return 0;
}

}  // namespace

CWinApp::CWinApp(const wchar_t* appName) : has_own_name_(appName != nullptr) {
  if (appName != nullptr) m_strAppName = appName;
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return ExitInstance();
}

int CWinApp::ExitInstance() { return 0; }

void CWinApp::InitApplicationNames() { InitApplicationNames(ModulePath()); }

void CWinApp::InitApplicationNames(const CString& modulePath) {
  m_strExeName = ExecutableName(modulePath.view());
  m_strHelpFilePath = HelpFilePath(modulePath.view());
  if (has_own_name_) return;
  if (!m_strAppName.LoadString(kAppTitleStringId)) m_strAppName = m_strExeName;
}

HICON CWinApp::LoadIcon(UINT id) const {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

// NOLINTNEXTLINE(readability-make-member-function-const): a command handler
void CWinApp::OnHelp() {
  HWND main = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
  const DWORD context = FindHelpContext(main);
  if (!StartHelp(main, m_strHelpFilePath.str(), HELP_CONTEXT, context)) {
    CString text;
    text.LoadString(kHelpFailedStringId);
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  }
}

HelpEngine CWinApp::SetHelpEngine(HelpEngine engine) {
  HelpEngine old = std::move(Engine());
  Engine() = std::move(engine);
  return old;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app != nullptr ? g_app->m_pMainWnd : nullptr; }

void AfxEnableControlContainer() {}

BOOL Enable3dControlsStatic() { return TRUE; }

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return -1;
  app->InitApplicationNames();
  app->m_arguments = CommandLineArguments();
  if (!app->InitInstance()) return app->ExitInstance();
  return app->Run();
}
