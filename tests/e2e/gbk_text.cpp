#include "tests/e2e/gbk_text.h"

#include <windows.h>

namespace {

constexpr UINT kGbk = 936;

std::string WideToCodePage(UINT code_page, std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int bytes = WideCharToMultiByte(code_page, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(bytes, '\0');
  WideCharToMultiByte(code_page, 0, text.data(), size, out.data(), bytes, nullptr, nullptr);
  return out;
}

}  // namespace

std::string ToGbk(std::wstring_view text) { return WideToCodePage(kGbk, text); }

std::wstring FromGbk(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int chars = MultiByteToWideChar(kGbk, 0, bytes.data(), size, nullptr, 0);
  std::wstring out(chars, L'\0');
  MultiByteToWideChar(kGbk, 0, bytes.data(), size, out.data(), chars);
  return out;
}

std::string GbkForDisplay(std::string_view bytes) { return WideToCodePage(CP_UTF8, FromGbk(bytes)); }
