#include "diagnostics/formats/source_snippet.h"

#include <cstdio>
#include <vector>

#include "diagnostics/scan/text_places.h"
#include "diagnostics/scan/utf8_validity.h"

namespace diag {
namespace {

bool AtLineStart(std::string_view text, std::size_t offset) { return offset == 0 || text[offset - 1] == '\n'; }

char32_t CodePoint(std::string_view s) {
  const auto b = [&s](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

std::string Hex(unsigned char c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "<%02x>", c);
  return buf;
}

// A part of one line as the terminal shows it: the printed text, and the
// cell at which each of its bytes (and its end) begins.
struct ShownLine {
  std::size_t from = 0;  // the first byte shown
  std::size_t to = 0;    // the end of what is shown
  std::size_t number = 0;
  std::string printed;
  std::vector<std::size_t> cells;  // cells[k]: cell of byte from + k; size to - from + 1

  std::size_t CellOf(std::size_t offset) const {
    if (offset <= from) return 0;
    return cells[std::min(offset, to) - from];
  }
};

// The line of `offset`, or of a long line the kSnippetBytes around it; each
// byte of the text is looked at a bounded number of times.
ShownLine Show(std::string_view text, TextPlaces& places, std::size_t offset) {
  ShownLine shown;
  std::size_t from = offset;
  while (from > 0 && offset - from < kSnippetBytes / 2 && text[from - 1] != '\n') --from;
  while (from > 0 && text[from - 1] != '\n' && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) --from;
  std::size_t to = offset;
  while (to < text.size() && to - from < kSnippetBytes && text[to] != '\n') ++to;
  while (to < text.size() && text[to] != '\n' && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
  if (to > from && to < text.size() && text[to] == '\n' && text[to - 1] == '\r') --to;
  shown.from = from;
  shown.to = std::max(to, std::min(offset, text.size()));
  shown.number = places.At(offset).line;
  std::size_t cell = 0;
  for (std::size_t i = shown.from; i < shown.to;) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = Utf8SequenceAt(text, i);
    std::string piece;
    std::size_t width = 0;
    if (c == '\t') {
      width = 8 - cell % 8;
      piece.assign(width, ' ');
    } else if (length == 0 || c < 0x20 || c == 0x7F || i + length > shown.to) {
      length = 1;
      piece = Hex(c);
      width = piece.size();
    } else {
      piece.assign(text.substr(i, length));
      width = static_cast<std::size_t>(DisplayWidth(CodePoint(piece)));
    }
    for (std::size_t k = 0; k < length; ++k) shown.cells.push_back(cell);
    shown.printed += piece;
    cell += width;
    i += length;
  }
  shown.cells.push_back(cell);
  return shown;
}

std::string Gutter(std::size_t number) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%5zu | ", number);
  return buf;
}

const char kBlankGutter[] = "      | ";
const char kAddedGutter[] = "  +++ |+";

void Colored(std::string& out, const std::string& color, const std::string& text, const std::string& reset) {
  out += color.empty() ? text : color + text + reset;
}

// The line under a shown line that marks the cells [from, to) with `mark`
// (or writes `text` from cell `from`).
void Marks(std::string& out, const ShownLine& line, std::size_t at, const std::string& mark, const std::string& color,
           const std::string& reset) {
  out += kBlankGutter;
  out.append(line.CellOf(at), ' ');
  Colored(out, color, mark, reset);
  out += '\n';
}

// The lines of `fix.text` that stand on lines of their own, shown as added.
void AddedLines(std::string& out, std::string_view added, const SnippetColors& colors) {
  std::size_t start = 0;
  while (start <= added.size()) {
    std::size_t end = added.find('\n', start);
    if (end == std::string_view::npos) end = added.size();
    std::size_t content = end;
    if (content > start && added[content - 1] == '\r') --content;
    out += kAddedGutter;
    Colored(out, colors.insert, std::string(added.substr(start, content - start)), colors.reset);
    out += '\n';
    start = end + 1;
  }
}

}  // namespace

std::string SourceSnippet(std::string_view text, TextPlaces& places, std::size_t offset, const FixIt* fix,
                          const SnippetColors& colors) {
  std::string out;
  offset = std::min(offset, text.size());
  const ShownLine line = Show(text, places, offset);
  const std::string_view fix_text = fix != nullptr ? std::string_view(fix->text) : std::string_view();
  const bool new_lines = fix != nullptr && fix_text.find('\n') != std::string_view::npos;
  const bool before = new_lines && fix_text.back() == '\n' && AtLineStart(text, fix->begin);
  const bool on_this_line = fix != nullptr && places.At(fix->begin).line == line.number;

  if (before && on_this_line) AddedLines(out, fix_text.substr(0, fix_text.size() - 1), colors);
  out += Gutter(line.number) + line.printed + "\n";
  Marks(out, line, offset, "^", colors.caret, colors.reset);
  if (fix == nullptr) return out;

  const ShownLine fixed = on_this_line ? line : Show(text, places, fix->begin);
  const auto show_fixed_line = [&] {
    if (!on_this_line) out += Gutter(fixed.number) + fixed.printed + "\n";
  };
  if (new_lines && before) {
    if (!on_this_line) {
      AddedLines(out, fix_text.substr(0, fix_text.size() - 1), colors);
      show_fixed_line();
    }
  } else if (new_lines) {  // lines added after the fix's line
    show_fixed_line();
    const std::size_t first = fix_text.find('\n') + 1;
    AddedLines(out, fix_text.substr(first), colors);
  } else if (fix->removes) {
    show_fixed_line();
    const std::size_t end = std::min<std::size_t>(fix->end, fixed.to);
    const std::size_t width = fixed.CellOf(end) - fixed.CellOf(fix->begin);
    Marks(out, fixed, fix->begin, std::string(std::max<std::size_t>(width, 1), '-'), colors.remove, colors.reset);
  } else {
    show_fixed_line();
    Marks(out, fixed, fix->begin, fix->text, colors.insert, colors.reset);
  }
  return out;
}

}  // namespace diag
