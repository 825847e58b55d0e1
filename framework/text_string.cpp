#include "framework/text_string.h"

#include <windows.h>

#include <cstdarg>
#include <cwchar>
#include <vector>

#include "framework/cp936.h"

CString::CString(const char* cp936) : text_(WideFromCp936(cp936 != nullptr ? cp936 : "")) {}
CString::CString(const std::string& cp936) : text_(WideFromCp936(cp936)) {}
CString::CString(std::string_view cp936) : text_(WideFromCp936(cp936)) {}

std::ostream& operator<<(std::ostream& out, const CString& s) { return out << Utf8ForDisplay(s.view()); }

CString CString::Right(int count) const {
  if (count <= 0) return {};
  const auto n = static_cast<size_t>(count);
  if (n >= text_.size()) return *this;
  return {text_.substr(text_.size() - n)};
}

void CString::Format(const wchar_t* format, ...) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list args;
    va_start(args, format);
    const int size = std::vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (size >= 0 && static_cast<size_t>(size) < buffer.size()) {
      text_.assign(buffer.data(), static_cast<size_t>(size));
      return;
    }
    // Too small (or a format the run-time refuses: give up at a megabyte).
    if (buffer.size() >= (1u << 20)) {
      text_.clear();
      return;
    }
    buffer.resize(buffer.size() * 4);
  }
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
  text_.assign(text, static_cast<size_t>(length));
  return true;
}

std::string Utf8ForDisplay(std::wstring_view text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  if (n > 0)
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}
