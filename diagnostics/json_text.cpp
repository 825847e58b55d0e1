/*
 * Makes text fit for two outputs: a quoted JSON string, and SARIF message text with its square
 * brackets escaped. Text that needs both goes through SarifPlainText first, since JsonString then
 * doubles the added backslashes; the other way round, "\[" would be invalid JSON.
 */
#include "diagnostics/json_text.h"

#include <cstdio>

namespace diag {

namespace {

// The length of the valid UTF-8 sequence at `i`, or 0.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) return 1;
  std::size_t length = 0;
  // Only the second byte's range narrows: after E0 and F0 to refuse overlong forms, after ED to
  // refuse surrogates, after F4 to stop at U+10FFFF.
  unsigned char min2 = 0x80;
  unsigned char max2 = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) min2 = 0xA0;
    if (c == 0xED) max2 = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) min2 = 0x90;
    if (c == 0xF4) max2 = 0x8F;
  } else {
    return 0;
  }
  if (i + length > s.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    const auto t = static_cast<unsigned char>(s[i + k]);
    if (t < (k == 1 ? min2 : 0x80) || t > (k == 1 ? max2 : 0xBF)) return 0;
  }
  return length;
}

}  // namespace

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  out.reserve(s.size() + 2);
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = Utf8SequenceAt(s, i);
    if (length == 0) {
      // Skips one byte, not a guessed length, so a valid character right after a bad byte
      // survives.
      out += "\\ufffd";
      ++i;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out.append(s.substr(i, length));
    }
    i += length;
  }
  return out + "\"";
}

std::string SarifPlainText(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (c == '[' || c == ']') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace diag
