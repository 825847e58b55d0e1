#include "framework/wnd.h"

#include <string>
#include <unordered_map>

#include "framework/dispatch.h"
#include "framework/message_box.h"
#include "framework/win_app.h"

namespace {

std::unordered_map<HWND, CWnd*>& HandleMap() {
  thread_local std::unordered_map<HWND, CWnd*> map;
  return map;
}

thread_local CWnd* t_being_created = nullptr;

CString TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length) + 1, L'\0');
  const int n = GetWindowTextW(hwnd, wide.data(), length + 1);
  wide.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return {std::move(wide)};
}

void SetTextOf(HWND hwnd, const CString& text) { SetWindowTextW(hwnd, text.GetString()); }

}  // namespace

CWnd::~CWnd() { Detach(); }

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  const auto found = HandleMap().find(hwnd);
  return found == HandleMap().end() ? nullptr : found->second;
}

void CWnd::SetWindowBeingCreated(CWnd* wnd) { t_being_created = wnd; }

CWnd* CWnd::AttachBeingCreated(HWND hwnd) {
  CWnd* wnd = t_being_created;
  if (wnd == nullptr) return nullptr;
  t_being_created = nullptr;
  wnd->Attach(hwnd);
  return wnd;
}

void CWnd::Attach(HWND hwnd) {
  m_hWnd = hwnd;
  HandleMap()[hwnd] = this;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd != nullptr) {
    const auto found = HandleMap().find(hwnd);
    if (found != HandleMap().end() && found->second == this) HandleMap().erase(found);
  }
  m_hWnd = nullptr;
  return hwnd;
}

void CWnd::SetWindowText(const CString& text) { SetTextOf(m_hWnd, text); }
void CWnd::GetWindowText(CString& text) const { text = TextOf(m_hWnd); }
void CWnd::SetDlgItemText(int id, const CString& text) { SetTextOf(GetDlgItem(id), text); }
void CWnd::GetDlgItemText(int id, CString& text) const { text = TextOf(GetDlgItem(id)); }

CMenu* CWnd::GetSystemMenu(BOOL revert) {
  system_menu_.m_hMenu = ::GetSystemMenu(m_hWnd, revert);
  return system_menu_.m_hMenu != nullptr ? &system_menu_ : nullptr;
}

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the window
HICON CWnd::SetIcon(HICON icon, BOOL big) {
  return reinterpret_cast<HICON>(  // NOLINT(performance-no-int-to-ptr): WM_SETICON answers a handle

      SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

int CWnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) const {
  CString title;
  if (caption != nullptr) {
    title = caption;
  } else if (CWinApp* app = AfxGetApp()) {
    title = app->m_strAppName;
  }
  return ShowMessageBox(m_hWnd, text, title, type);
}

bool CWnd::OnWndMsg(MessageContext& msg) {
  const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), msg.message, 0, 0);
  if (entry == nullptr) return false;
  MessageContext* outer = current_;
  current_ = &msg;
  RunGuarded(m_hWnd, [&] { entry->thunk(this, msg); });
  current_ = outer;
  return true;
}

void CWnd::Default() {
  if (current_ != nullptr) current_->passToDefault = true;
}

void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() {
  Default();
  return nullptr;
}

const MessageMap* CWnd::GetThisMessageMap() {
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  static const MessageMap map = {&CCmdTarget::GetThisMessageMap, entries};
  return &map;
}

const MessageMap* CWnd::GetMessageMap() const { return GetThisMessageMap(); }
