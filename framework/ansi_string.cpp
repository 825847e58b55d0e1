#include "framework/ansi_string.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>

#include "framework/cp936.h"

CString CString::Right(int count) const {
  if (count <= 0) return {};
  const auto n = static_cast<size_t>(count);
  if (n >= text_.size()) return *this;
  return {text_.substr(text_.size() - n)};
}

void CString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int size = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  text_.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  if (size > 0) std::vsnprintf(text_.data(), text_.size() + 1, format, again);
  va_end(again);
}

bool CString::LoadString(unsigned id) {
  const wchar_t* text = nullptr;
  // With a zero buffer size LoadStringW returns a pointer to the resource's
  // own read-only text, which is not NUL-terminated.
  const int length = ::LoadStringW(GetModuleHandleW(nullptr), id, reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0 || text == nullptr) {
    text_.clear();
    return false;
  }
  text_ = Cp936FromWide(std::wstring_view(text, static_cast<size_t>(length)));
  return true;
}
