#include "framework/dialog_template.h"

#include <cstring>

namespace {

template <typename T>
T ReadAt(const void* data, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(data) + offset, sizeof value);
  return value;
}

}  // namespace

bool ReadDialogFrame(const void* data, size_t size, DialogFrame* frame) {
  if (size < 4) return false;
  const bool extended = ReadAt<WORD>(data, 0) == 1 && ReadAt<WORD>(data, 2) == 0xFFFF;
  // Extended: version, signature, help id, extended style, style, count, x, y.
  // Standard: style, extended style, count, x, y.
  const size_t style_at = extended ? 12 : 0;
  const size_t x_at = extended ? 18 : 10;
  if (size < x_at + 4) return false;
  frame->style = ReadAt<DWORD>(data, style_at);
  frame->x = ReadAt<short>(data, x_at);
  frame->y = ReadAt<short>(data, x_at + 2);
  return true;
}

bool NeedsCentring(const DialogFrame& frame) {
  return frame.x == 0 && frame.y == 0 && (frame.style & (WS_CHILD | DS_CENTER | DS_CENTERMOUSE)) == 0;
}

POINT CentredPosition(const RECT& window, const RECT& area, const RECT& work) {
  const LONG width = window.right - window.left;
  const LONG height = window.bottom - window.top;
  LONG x = area.left + (area.right - area.left - width) / 2;
  LONG y = area.top + (area.bottom - area.top - height) / 2;
  if (x + width > work.right) x = work.right - width;
  if (y + height > work.bottom) y = work.bottom - height;
  if (x < work.left) x = work.left;
  if (y < work.top) y = work.top;
  return POINT{x, y};
}
