/*
 * Maps a line and byte column of the saved text to UTF-16 offsets in the numbered box text. Both
 * lookups cut the text at its first NUL, let FindLine walk to the line while summing the units
 * before it, then measure the part they need with Utf16Length. No state is kept, so a lookup scans
 * from the start of the text.
 */
#include "text/box_position.h"

#include "engine/source_text.h"
#include "text/line_stripping.h"

namespace {

// Bytes of the UTF-8 sequence that begins with `lead`, 0 when it begins none.
std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 could only begin overlong forms, and leads above F4 would pass U+10FFFF, so they
  // begin nothing.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One line of the numbered text: its bytes, without the line break.
struct LineBytes {
  std::size_t units_before = 0;  // UTF-16 units of the text before the line
  std::string_view bytes;
  bool found = false;
};

// Stops at the wanted line or the last one, leaving `found` false if the text is shorter. After a
// final line feed comes one more, empty line.
LineBytes FindLine(std::string_view text, int line, TextEncoding encoding) {
  LineBytes result;
  if (line < 1) line = 1;
  std::size_t from = 0;
  for (int current = 1;; ++current) {
    const std::size_t feed = text.find('\n', from);
    const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
    if (current >= line || feed == std::string_view::npos) {
      std::string_view bytes = text.substr(from, end - from);
      if (feed != std::string_view::npos && !bytes.empty() && bytes.back() == '\r') bytes.remove_suffix(1);
      result.bytes = bytes;
      result.found = current == line;
      return result;
    }
    // Measuring line by line is exact because a line feed is never a trail or continuation byte.
    result.units_before += Utf16Length(text.substr(from, feed + 1 - from), encoding);
    from = feed + 1;
  }
}

}  // namespace

std::size_t Utf16Length(std::string_view bytes, TextEncoding encoding) {
  std::size_t units = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t step = 1;
    if (encoding == TextEncoding::kGbk) {
      if (lead >= 0x81 && lead <= 0xFE && i + 1 < bytes.size()) {
        const auto trail = static_cast<unsigned char>(bytes[i + 1]);
        if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) step = 2;
      }
      units += 1;
    } else {
      const std::size_t length = Utf8SequenceLength(lead);
      // A sequence that is cut short advances one byte only, so E4 B8 'a' counts three units.
      bool valid = length > 0 && i + length <= bytes.size();
      for (std::size_t k = 1; valid && k < length; ++k) valid = IsContinuation(static_cast<unsigned char>(bytes[i + k]));
      if (valid) step = length;
      units += valid && length == 4 ? 2 : 1;
    }
    i += step;
  }
  return units;
}

BoxRange BoxLine(std::string_view numbered, int line, TextEncoding encoding) {
  const std::string_view text = TextBeforeNul(numbered);
  const LineBytes found = FindLine(text, line, encoding);
  if (!found.found) {
    const std::size_t end = Utf16Length(text, encoding);
    return {end, end};
  }
  return {found.units_before, found.units_before + Utf16Length(found.bytes, encoding)};
}

std::size_t BoxPosition(std::string_view numbered, int line, int column, TextEncoding encoding) {
  const std::string_view text = TextBeforeNul(numbered);
  const LineBytes found = FindLine(text, line, encoding);
  if (!found.found) return Utf16Length(text, encoding);
  // Digits and a dot that Save would keep belong to the column count.
  const std::size_t prefix = SaveStripsLineNumbers(text) ? NumberPrefixLength(found.bytes) : 0;
  std::size_t bytes = prefix + (column > 1 ? static_cast<std::size_t>(column - 1) : 0);
  if (bytes > found.bytes.size()) bytes = found.bytes.size();
  return found.units_before + Utf16Length(found.bytes.substr(0, bytes), encoding);
}
