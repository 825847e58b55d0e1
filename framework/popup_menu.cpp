#include "framework/popup_menu.h"

BOOL CPopupMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text) {
  if (!menu_) return FALSE;
  return ::AppendMenuW(menu_.get(), flags, id, (flags & MF_SEPARATOR) != 0 ? nullptr : text);
}

UINT CPopupMenu::Track(HWND owner, POINT screen) const {
  if (!menu_) return 0;
  // The owner must be the foreground window, or the menu stays up when the
  // user clicks elsewhere.
  SetForegroundWindow(owner);
  const BOOL chosen = TrackPopupMenu(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, screen.x, screen.y,
                                     0, owner, nullptr);
  // Lets the menu's own dismissal finish before the caller acts.
  PostMessageW(owner, WM_NULL, 0, 0);
  return static_cast<UINT>(chosen);
}
