// Places in a document as the Language Server Protocol counts them, and
// their byte offsets in the document's UTF-8 text.
//
// A position is a 0-based line and a 0-based character offset in the line.
// Lines end at "\r\n", "\n" or "\r". Characters are counted in the position
// encoding agreed at initialization: UTF-16 code units (the protocol's
// default: a character beyond U+FFFF counts 2) or UTF-8 bytes. A byte that
// is not valid UTF-8 counts as one character of 1 unit, so that any bytes
// have places.
//
// Offsets from positions are forgiving, as the protocol asks: a character
// beyond its line's end means the line's end, a line beyond the last means
// the end of the text, and a position inside a character means that
// character's start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lsp {

enum class PositionEncoding { kUtf16, kUtf8 };

struct LspPosition {
  std::uint64_t line = 0;
  std::uint64_t character = 0;
};

// The byte offset in `text` of `position` (read from the start of the text).
std::size_t OffsetAt(std::string_view text, LspPosition position, PositionEncoding encoding);

// Positions of byte offsets, for many lookups in one text: building reads
// the text once and keeps where each line starts.
class LspPlaces {
 public:
  LspPlaces(std::string_view text, PositionEncoding encoding);

  // The position of byte `offset` (at most the text's size).
  LspPosition At(std::size_t offset) const;

 private:
  std::string_view text_;
  PositionEncoding encoding_;
  std::vector<std::size_t> line_starts_;
};

}  // namespace lsp
