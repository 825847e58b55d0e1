// CMenu: a menu handle the program does not own (the system menu).
#pragma once

#include <windows.h>

#include "framework/ansi_string.h"

class CMenu {
 public:
  // Appends an item; `text` is 8-bit text (ignored for a separator).
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const char* text = nullptr);

  HMENU m_hMenu = nullptr;
};
