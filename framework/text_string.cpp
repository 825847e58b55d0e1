#include "framework/text_string.h"

#include <windows.h>

#include <cstdarg>

#include "framework/cp936.h"

CString::CString(const char* cp936) : text_(WideFromCp936(cp936 != nullptr ? cp936 : "")) {}
CString::CString(const std::string& cp936) : text_(WideFromCp936(cp936)) {}
CString::CString(std::string_view cp936) : text_(WideFromCp936(cp936)) {}

CString CString::Right(int count) const {
  if (count <= 0) return {};
  const auto n = static_cast<size_t>(count);
  if (n >= text_.size()) return *this;
  return {text_.substr(text_.size() - n)};
}

namespace {

void AppendDecimal(std::wstring& out, unsigned long long value, bool negative) {
  wchar_t digits[24];
  int n = 0;
  do {
    digits[n++] = static_cast<wchar_t>(L'0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (negative) out += L'-';
  while (n > 0) out += digits[--n];
}

}  // namespace

void CString::Format(const wchar_t* format, ...) {
  // Written out by hand: the C library's printf family would bring its
  // floating-point and locale machinery into the program.
  va_list args;
  va_start(args, format);
  std::wstring out;
  for (const wchar_t* p = format; *p != L'\0'; ++p) {
    if (*p != L'%') {
      out += *p;
      continue;
    }
    const wchar_t* conversion = p + 1;
    if (*conversion == L'%') {
      out += L'%';
      p = conversion;
    } else if (*conversion == L'd') {
      const int value = va_arg(args, int);
      AppendDecimal(out, value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value),
                    value < 0);
      p = conversion;
    } else if (*conversion == L'u') {
      AppendDecimal(out, va_arg(args, unsigned), false);
      p = conversion;
    } else if (conversion[0] == L'l' && conversion[1] == L'l' && conversion[2] == L'u') {
      AppendDecimal(out, va_arg(args, unsigned long long), false);
      p = conversion + 2;
    } else if (*conversion == L'c') {
      out += static_cast<wchar_t>(va_arg(args, int));
      p = conversion;
    } else {
      out += L'%';  // not a conversion this program uses: kept as written
    }
  }
  va_end(args);
  text_ = std::move(out);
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

std::wstring WideFromUtf8(std::string_view text) {
  if (text.empty()) return {};
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(length > 0 ? static_cast<size_t>(length) : 0, L'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}
