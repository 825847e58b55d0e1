// CWnd: a window of the program, and the one place where a window handle
// meets its C++ object.
//
// The handle map (per thread) links each attached HWND to its object; a
// window the framework creates is attached from its first message through
// the thread's "being created" pointer (SetWindowBeingCreated), which works
// for dialogs, whose procedure never sees WM_NCCREATE. Texts are got and set
// as UTF-16 through the wide functions.
//
// A CWnd that attached a window it does not own (a dialog's control) only
// detaches from it; a dialog destroys its own window (framework/dialog.h).
#pragma once

#include <windows.h>

#include "framework/text_string.h"
#include "framework/cmd_target.h"
#include "framework/menu.h"

class CWnd : public CCmdTarget {
 public:
  CWnd() = default;
  ~CWnd() override;

  // The object attached to `hwnd`, or null.
  static CWnd* FromHandlePermanent(HWND hwnd);
  // The next window created on this thread belongs to `wnd`.
  static void SetWindowBeingCreated(CWnd* wnd);
  // Takes the pending "being created" object for `hwnd` and attaches it.
  static CWnd* AttachBeingCreated(HWND hwnd);

  void Attach(HWND hwnd);
  HWND Detach();
  HWND GetSafeHwnd() const { return m_hWnd; }

  void SetWindowText(const CString& text);
  void GetWindowText(CString& text) const;
  void SetDlgItemText(int id, const CString& text);
  void GetDlgItemText(int id, CString& text) const;
  HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }

  // The window's system menu (not a reset copy when `revert` is false);
  // null when the window has none.
  CMenu* GetSystemMenu(BOOL revert);
  HICON SetIcon(HICON icon, BOOL big);
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }

  // A box owned by this window; captioned with the application's name when
  // `caption` is null.
  int MessageBox(const wchar_t* text, const wchar_t* caption = nullptr, UINT type = MB_OK) const;

  // The help context this window answers when F1 asks; 0 for none.
  virtual DWORD GetHelpContext() const { return 0; }

  HWND m_hWnd = nullptr;

 protected:
  // Runs the map's handler for `msg`; false when there is none. A handler
  // that calls Default() leaves the message to the system as well.
  bool OnWndMsg(MessageContext& msg);
  // Asks for the system's default processing of the current message.
  void Default();

  // The base handlers: each leaves the message to the system.
  void OnSysCommand(UINT id, LPARAM param);
  void OnPaint();
  HCURSOR OnQueryDragIcon();

  static const MessageMap* GetThisMessageMap();
  const MessageMap* GetMessageMap() const override;

 private:
  MessageContext* current_ = nullptr;
  CMenu system_menu_;
};
