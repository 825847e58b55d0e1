// Lines and columns of byte offsets in a text, in the column unit a reader
// wants.
//
// The text is read in its own encoding: UTF-8 when it is valid UTF-8, else
// code page 936 (a lead byte 0x81-0xFE with a trail byte 0x40-0xFE other than
// 0x7F is one character). Lines are counted by line feeds from 1, columns
// from 1:
//   kByte       bytes, a tab as one (as gcc's default);
//   kCodePoint  characters (SARIF's "unicodeCodePoints");
//   kDisplay    terminal cells: tabs stop every 8 cells, wide (East Asian)
//               characters and every double-byte character of code page
//               936 take 2, combining marks 0 (as gcc's
//               -fdiagnostics-column-unit=display).
// An offset inside a character has that character's column. Both counts are
// unsigned 64-bit, so no line length or count makes them negative.
//
// Cost: a checkpoint every 256 bytes (about 24 bytes each), made as far as
// lookups reach, so asking for places near the start reads only that far;
// each lookup reads at most a few hundred bytes besides, and lookups that
// move forward through the text read each byte once in all. (Telling UTF-8
// from code page 936 reads the text once when it is made.)
// The text must outlive the object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace diag {

enum class ColumnUnit : std::uint8_t { kByte, kCodePoint, kDisplay };

struct Place {
  std::uint64_t line = 1;
  std::uint64_t column = 1;
};

class TextPlaces {
 public:
  TextPlaces(std::string_view text, ColumnUnit unit);

  // The place of byte `offset` (at most the text's size: the end of the
  // text is a place too).
  Place At(std::size_t offset);

 private:
  struct Mark {
    std::size_t offset = 0;  // a character boundary
    Place place;
  };

  // Makes the checkpoints up to checkpoints_[k].
  void CheckpointsTo(std::size_t k);
  // Moves `mark` over the characters that end at or before `offset`.
  void Walk(Mark& mark, std::size_t offset) const;
  // The length of the character at `i`, and its width in the unit at `column`.
  std::size_t Step(std::size_t i, std::uint64_t& column) const;

  std::string_view text_;
  ColumnUnit unit_;
  bool utf8_;
  std::vector<Mark> checkpoints_;  // checkpoints_[k]: first boundary at or after k * kSpacing
  Mark cursor_;                    // where the last lookup ended
};

// The terminal cells of Unicode code point `cp`: 0, 1 or 2.
int DisplayWidth(char32_t cp);

}  // namespace diag
