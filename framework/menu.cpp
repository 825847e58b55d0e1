#include "framework/menu.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text) {
  if ((flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) != 0 || text == nullptr)
    return ::AppendMenuW(m_hMenu, flags, id, nullptr);
  return ::AppendMenuW(m_hMenu, flags, id, text);
}
