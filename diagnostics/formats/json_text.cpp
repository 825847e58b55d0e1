/*
 * Prepares text for JSON output and SARIF messages. Text that needs both goes through
 * SarifPlainText first, so that JsonString then doubles the backslashes it added.
 */
#include "diagnostics/formats/json_text.h"

#include <cstdio>

#include "diagnostics/scan/utf8_validity.h"

namespace diag {

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  out.reserve(s.size() + 2);
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t length = Utf8SequenceAt(s, i);
    // One U+FFFD stands for one byte, and the scan moves by one: the cut sequence "\xE4\xB8" gives
    // two of them.
    if (length == 0) {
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
