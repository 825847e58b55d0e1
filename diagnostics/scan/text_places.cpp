/*
 * Turns byte offsets into lines and columns by walking the text one character at a time from a
 * remembered place. At() continues from the cursor for a short step forward and otherwise restarts
 * from a checkpoint, which CheckpointsTo() builds on demand from the one before. Step() alone
 * knows the encoding and the column unit. Lookups change the cursor and the checkpoints, so
 * threads sharing one object must take turns.
 */
#include "diagnostics/scan/text_places.h"

#include <algorithm>
#include <iterator>

#include "diagnostics/scan/c_scanner.h"

namespace diag {

namespace {

constexpr std::size_t kSpacing = 256;
constexpr std::uint64_t kTabStop = 8;

struct Range {
  char32_t first;
  char32_t last;
};

// Combining marks and zero-width characters.
constexpr Range kZeroWidth[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A}, {0x064B, 0x065F},
    {0x200B, 0x200F}, {0x20D0, 0x20FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// East Asian Wide and Fullwidth characters, emoji.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},   {0x3041, 0x33FF},
    {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},   {0xAC00, 0xD7A3},
    {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},
    {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

template <std::size_t N>
bool InRanges(const Range (&ranges)[N], char32_t cp) {
  return std::any_of(std::begin(ranges), std::end(ranges),
                     [cp](const Range& r) { return cp >= r.first && cp <= r.last; });
}

bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsGbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

int DisplayWidth(char32_t cp) {
  if (InRanges(kZeroWidth, cp)) return 0;
  return InRanges(kWide, cp) ? 2 : 1;
}

TextPlaces::TextPlaces(std::string_view text, ColumnUnit unit)
    : text_(text), unit_(unit), utf8_(IsValidUtf8(text)) {}

void TextPlaces::CheckpointsTo(std::size_t k) {
  while (checkpoints_.size() <= k) {
    const std::size_t at = checkpoints_.size() * kSpacing;
    Mark mark = checkpoints_.empty() ? Mark{} : checkpoints_.back();
    Walk(mark, at);
    // A character across the checkpoint: the next boundary.
    if (mark.offset < at) {
      // With a three-byte character at 255, the mark for 256 lands on 258.
      const std::size_t end = mark.offset + Step(mark.offset, mark.place.column);
      mark.offset = std::min(end, text_.size());
    }
    checkpoints_.push_back(mark);
  }
}

std::size_t TextPlaces::Step(std::size_t i, std::uint64_t& column) const {
  const auto c = static_cast<unsigned char>(text_[i]);
  if (c == '\t' && unit_ == ColumnUnit::kDisplay) {
    // Columns count from 1, hence the shift by one: a tab at column 1 or 8 leads to 9, and one at
    // 9 to 17.
    column = (column - 1) / kTabStop * kTabStop + kTabStop + 1;
    return 1;
  }
  if (!utf8_) {
    const bool pair = IsGbkLead(c) && i + 1 < text_.size() && IsGbkTrail(static_cast<unsigned char>(text_[i + 1]));
    column += !pair ? 1 : unit_ == ColumnUnit::kCodePoint ? 1 : 2;
    return pair ? 2 : 1;
  }
  // Clamped so that a step never passes the end of the text.
  const std::size_t length = std::min(Utf8Length(c), text_.size() - i);
  if (unit_ == ColumnUnit::kByte) {
    column += length;
  } else if (unit_ == ColumnUnit::kCodePoint || length == 1) {
    column += 1;
  } else {
    // The shift leaves the lead byte's payload bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D,
    // which is wide and adds 2.
    char32_t cp = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text_[i + k]) & 0x3F);
    column += static_cast<std::uint64_t>(DisplayWidth(cp));
  }
  return length;
}

// Needs `offset` to be at most the text's size, as nothing here checks for the end.
void TextPlaces::Walk(Mark& mark, std::size_t offset) const {
  while (mark.offset < offset) {
    if (text_[mark.offset] == '\n') {
      ++mark.place.line;
      mark.place.column = 1;
      ++mark.offset;
      continue;
    }
    // Worked on as a copy, so that stopping inside a character leaves the mark at its start with
    // its own column.
    std::uint64_t column = mark.place.column;
    const std::size_t length = Step(mark.offset, column);
    if (mark.offset + length > offset) return;  // `offset` is inside this character
    mark.offset += length;
    mark.place.column = column;
  }
}

Place TextPlaces::At(std::size_t offset) {
  offset = std::min(offset, text_.size());
  // The subtraction is unsigned, so the backward case must be tested first.
  if (offset < cursor_.offset || offset - cursor_.offset > 2 * kSpacing) {
    std::size_t k = offset / kSpacing;
    // This checkpoint may lie past `offset` when a character straddles it; the one before then
    // serves.
    CheckpointsTo(k);
    while (k > 0 && checkpoints_[k].offset > offset) --k;
    cursor_ = checkpoints_[k];
  }
  Walk(cursor_, offset);
  return cursor_.place;
}

}  // namespace diag
