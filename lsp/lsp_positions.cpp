#include "lsp/lsp_positions.h"

#include <algorithm>

namespace lsp {
namespace {

// The length of the line break at `i` (0 when there is none).
std::size_t BreakAt(std::string_view text, std::size_t i) {
  if (text[i] == '\n') return 1;
  if (text[i] != '\r') return 0;
  return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
}

// The offset just after the line break that ends the line beginning at
// `start`, or npos when that line is the last.
std::size_t NextLineStart(std::string_view text, std::size_t start) {
  for (std::size_t i = start; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c != '\n' && c != '\r') continue;
    return i + BreakAt(text, i);
  }
  return std::string_view::npos;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The bytes of the character at `i` (a lone or broken byte is one) and its
// units in `encoding`.
std::size_t CharacterAt(std::string_view text, std::size_t i, PositionEncoding encoding, std::uint64_t& units) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t expected = 1;
  if (lead >= 0xF0 && lead <= 0xF4) expected = 4;
  else if (lead >= 0xE0 && lead < 0xF0) expected = 3;
  else if (lead >= 0xC2 && lead < 0xE0) expected = 2;
  std::size_t size = 1;
  while (size < expected && i + size < text.size() && IsContinuation(static_cast<unsigned char>(text[i + size]))) {
    ++size;
  }
  if (size != expected) size = 1;
  units = encoding == PositionEncoding::kUtf8 ? size : (size == 4 ? 2 : 1);
  return size;
}

bool AtLineBreak(std::string_view text, std::size_t i) { return text[i] == '\n' || text[i] == '\r'; }

}  // namespace

std::size_t OffsetAt(std::string_view text, LspPosition position, PositionEncoding encoding) {
  std::size_t start = 0;
  for (std::uint64_t line = 0; line < position.line; ++line) {
    start = NextLineStart(text, start);
    if (start == std::string_view::npos) return text.size();
  }
  std::size_t i = start;
  std::uint64_t column = 0;
  while (i < text.size() && !AtLineBreak(text, i)) {
    std::uint64_t units = 0;
    const std::size_t size = CharacterAt(text, i, encoding, units);
    if (column + units > position.character) break;
    column += units;
    i += size;
  }
  return i;
}

LspPlaces::LspPlaces(std::string_view text, PositionEncoding encoding) : text_(text), encoding_(encoding) {
  line_starts_.push_back(0);
  for (std::size_t start = NextLineStart(text, 0); start != std::string_view::npos;
       start = NextLineStart(text, start)) {
    line_starts_.push_back(start);
  }
}

LspPosition LspPlaces::At(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  const std::size_t line = static_cast<std::size_t>(after - line_starts_.begin()) - 1;
  LspPosition position{line, 0};
  std::size_t i = line_starts_[line];
  while (i < offset) {
    std::uint64_t units = 0;
    i += CharacterAt(text_, i, encoding_, units);
    // An offset inside a character (or a line break) has its start's place.
    if (i > offset) break;
    position.character += units;
  }
  return position;
}

}  // namespace lsp
