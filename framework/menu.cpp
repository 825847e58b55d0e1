#include "framework/menu.h"

#include "framework/cp936.h"

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const char* text) {
  if ((flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) != 0 || text == nullptr)
    return ::AppendMenuW(m_hMenu, flags, id, nullptr);
  const std::wstring wide = WideFromCp936(text);
  return ::AppendMenuW(m_hMenu, flags, id, wide.c_str());
}
