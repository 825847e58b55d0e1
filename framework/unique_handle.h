// Owning wrappers for the Win32 handles the framework opens itself.
#pragma once

#include <windows.h>

#include <memory>

struct KernelHandleCloser {
  void operator()(HANDLE h) const {
    if (h != nullptr && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};
// A file or other kernel handle; INVALID_HANDLE_VALUE is stored as empty.
using UniqueHandle = std::unique_ptr<void, KernelHandleCloser>;
inline UniqueHandle AdoptHandle(HANDLE h) {
  return UniqueHandle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

struct MenuDestroyer {
  void operator()(HMENU m) const { DestroyMenu(m); }
};
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;
