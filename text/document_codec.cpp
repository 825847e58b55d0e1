#include "text/document_codec.h"

#include <algorithm>

#include "framework/cp936.h"

namespace {

std::u16string_view AsUtf16(std::wstring_view text) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows build's wide characters are UTF-16");
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

std::size_t LineOf(std::wstring_view text, std::size_t at) {
  return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), L'\n'));
}

}  // namespace

std::wstring DecodeDocument(std::string_view bytes, const DocumentEncoding& encoding) {
  if (encoding.encoding == TextEncoding::kGbk) return WideFromCp936(bytes);
  const std::u16string text = DecodeUtf8(bytes);
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

EncodedDocument EncodeDocument(std::wstring_view text, const DocumentEncoding& encoding) {
  EncodedDocument result;
  if (encoding.encoding == TextEncoding::kUtf8) {
    result.bytes = EncodeUtf8(AsUtf16(text));
    return result;
  }
  Cp936Encoded gbk = EncodeCp936(text);
  result.bytes = std::move(gbk.bytes);
  result.unencodable = gbk.unencodable;
  if (gbk.unencodable > 0) result.first_unencodable_line = LineOf(text, gbk.first_unencodable);
  return result;
}

const wchar_t* EncodingName(const DocumentEncoding& encoding) {
  return encoding.encoding == TextEncoding::kUtf8 ? L"UTF-8" : L"GBK";
}
