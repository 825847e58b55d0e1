// CPopupMenu: a shortcut menu the program makes, owns and shows at a point
// of the screen (as a right-click shows one).
//
// Items are added as to any menu; Track shows the menu for `owner` and
// returns when the user has chosen an item or dismissed it, with the chosen
// item's command id (0 for none). The menu itself sends no command: the
// caller does what the id says.
#pragma once

#include <windows.h>

#include "framework/unique_handle.h"

class CPopupMenu {
 public:
  CPopupMenu() : menu_(CreatePopupMenu()) {}

  // False when the menu could not be made or the item not added.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
  UINT Track(HWND owner, POINT screen) const;

 private:
  UniqueMenu menu_;
};
