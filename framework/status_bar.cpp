#include "framework/status_bar.h"

#include <commctrl.h>

BOOL CStatusBarCtrl::Create(CWnd* parent, UINT id) {
  INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
  InitCommonControlsEx(&classes);
  HWND bar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                             parent->m_hWnd,
                             // NOLINTNEXTLINE(performance-no-int-to-ptr): a child's id goes where a menu would
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr);
  if (bar == nullptr) return FALSE;
  Attach(bar);
  return TRUE;
}

BOOL CStatusBarCtrl::SetParts(const int* rightEdges, int count) {
  return static_cast<BOOL>(
      SendMessage(SB_SETPARTS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(rightEdges)));
}

BOOL CStatusBarCtrl::SetText(int part, const std::wstring& text) {
  return static_cast<BOOL>(SendMessage(SB_SETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.c_str())));
}

std::wstring CStatusBarCtrl::GetText(int part) const {
  const LRESULT info = SendMessage(SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0);
  std::wstring text(static_cast<size_t>(LOWORD(info)) + 1, L'\0');
  SendMessage(SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text.data()));
  text.resize(LOWORD(info));
  return text;
}

int CStatusBarCtrl::Height() const {
  RECT rect{};
  GetWindowRect(m_hWnd, &rect);
  return rect.bottom - rect.top;
}
