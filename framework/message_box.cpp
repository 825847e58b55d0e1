#include "framework/message_box.h"

#include "framework/win_app.h"

namespace {

MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

}  // namespace

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  MessageBoxHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

int ShowMessageBox(HWND owner, const CString& text, const CString& caption, UINT type) {
  if (Handler()) return Handler()(owner, text, caption, type);
  return MessageBoxW(owner, text.GetString(), caption.GetString(), type);
}

int AfxMessageBox(const CString& text, UINT type) {
  CWinApp* app = AfxGetApp();
  HWND owner = nullptr;
  CString caption;
  if (app != nullptr) {
    caption = app->m_strAppName;
    if (app->m_pMainWnd != nullptr) owner = app->m_pMainWnd->GetSafeHwnd();
  }
  return ShowMessageBox(owner, text, caption, type);
}
