// Where a place of the text as Save writes it shows in the line-numbered
// source box, and back.
//
// The box holds the numbered text: one line per line of the file (a line
// ends at a line feed; the CR before it is not part of the line), each
// beginning with its number prefix (ASCII digits and a dot), which Save
// strips (text/line_stripping.h). So line L of the saved text is line L of
// the box, and a byte column of the saved text is that line's prefix plus
// the characters of the bytes before it. The box counts in UTF-16 code
// units; the bytes are the box's text in the document's encoding
// (text/document_encoding.h):
//  - GBK (code page 936): a lead byte 0x81..0xFE and a trail byte
//    0x40..0xFE (not 0x7F) after it are one unit, every other byte is one
//    unit (as the framework's lossless conversion shows it);
//  - UTF-8: a sequence of four bytes is two units (a surrogate pair), any
//    other sequence one; a byte that begins no valid sequence is one unit
//    (the stand-in the document's lossless decoding puts there).
// Lines and columns beyond the text are clamped to its end.
#pragma once

#include <cstddef>
#include <string_view>

#include "text/document_encoding.h"

// A range of the box's text, in UTF-16 code units.
struct BoxRange {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const BoxRange& other) const { return start == other.start && end == other.end; }
};

// The whole line `line` (from 1) of the numbered text `numbered`, prefix
// included, line break excluded.
BoxRange BoxLine(std::string_view numbered, int line, TextEncoding encoding);

// The box position of byte column `column` (from 1) of line `line` of the
// text as Save writes it.
std::size_t BoxPosition(std::string_view numbered, int line, int column, TextEncoding encoding);

// The UTF-16 length of `bytes` in `encoding`.
std::size_t Utf16Length(std::string_view bytes, TextEncoding encoding);

// How many characters the number prefix at the start of `line` takes
// (digits and a dot), 0 when it has none.
template <typename Char>
std::size_t NumberPrefixLength(std::basic_string_view<Char> line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] >= Char('0') && line[i] <= Char('9')) ++i;
  return i > 0 && i < line.size() && line[i] == Char('.') ? i + 1 : 0;
}

// The caret's column as the status bar shows it: counted from 1 in
// characters after the prefix of its line (1 inside the prefix).
inline int CaretColumn(std::size_t prefix_length, std::size_t caret_in_line) {
  return caret_in_line <= prefix_length ? 1 : static_cast<int>(caret_in_line - prefix_length) + 1;
}
