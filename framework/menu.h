// CMenu: a menu handle the program does not own (the system menu).
#pragma once

#include <windows.h>

#include "framework/text_string.h"

class CMenu {
 public:
  // Appends an item; `text` is ignored for a separator.
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);

  HMENU m_hMenu = nullptr;
};
