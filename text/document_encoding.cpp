#include "text/document_encoding.h"

namespace {

constexpr char16_t kByteStandIn = 0xDC00;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The length of the valid UTF-8 sequence at bytes[i] and its code point;
// 0 when none starts there. `*cut` is set when the bytes end inside a
// sequence that was valid so far.
std::size_t SequenceAt(std::string_view bytes, std::size_t i, char32_t* code, bool* cut) {
  *cut = false;
  const auto lead = static_cast<unsigned char>(bytes[i]);
  if (lead < 0x80) {
    *code = lead;
    return 1;
  }
  std::size_t length = 0;
  char32_t c = 0;
  // The range of the second byte, which rules out overlong forms,
  // surrogates and values above U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (i + k >= bytes.size()) {
      *cut = true;
      return 0;
    }
    const auto next = static_cast<unsigned char>(bytes[i + k]);
    if (k == 1 ? (next < low || next > high) : (next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  *code = c;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes, bool cut_at_end) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t code = 0;
    bool cut = false;
    const std::size_t n = SequenceAt(bytes, i, &code, &cut);
    if (n == 0) return cut && cut_at_end;
    i += n;
  }
  return true;
}

namespace {

TextEncoding DetectTextEncoding(std::string_view bytes, bool cut_at_end) {
  bool non_ascii = false;
  for (const char b : bytes) non_ascii = non_ascii || static_cast<unsigned char>(b) >= 0x80;
  return non_ascii && IsValidUtf8(bytes, cut_at_end) ? TextEncoding::kUtf8 : TextEncoding::kGbk;
}

}  // namespace

DocumentEncoding DetectEncoding(std::string_view bytes, bool cut_at_end) {
  DocumentEncoding encoding;
  encoding.bom = bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom;
  encoding.encoding = encoding.bom ? TextEncoding::kUtf8 : DetectTextEncoding(bytes, cut_at_end);
  encoding.line_end = DetectLineEnd(bytes);
  return encoding;
}

std::string_view WithoutBom(std::string_view bytes, const DocumentEncoding& encoding) {
  if (encoding.bom && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
  return bytes;
}

std::u16string DecodeUtf8(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t code = 0;
    bool cut = false;
    const std::size_t n = SequenceAt(bytes, i, &code, &cut);
    if (n == 0) {
      out += static_cast<char16_t>(kByteStandIn + static_cast<unsigned char>(bytes[i]));
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += n;
  }
  return out;
}

std::string EncodeUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xDC80 && c <= 0xDCFF) {
      out += static_cast<char>(c - kByteStandIn);
      continue;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out += '?';
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::size_t CharacterCount(std::u16string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    ++count;
  }
  return count;
}
