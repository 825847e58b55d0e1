/*
 * Checks the conversion between byte offsets and protocol positions in both encodings, on one
 * short text that mixes character widths, all three line breaks and an invalid byte. One test goes
 * from offset to position and back; the other feeds OffsetAt positions that name no exact place.
 */
#include "lsp/lsp_positions.h"

#include <gtest/gtest.h>

#include <string>

namespace lsp {
namespace {

// "é" is 2 bytes and 1 UTF-16 unit, "😀" 4 bytes and 2 units, "\xff" a broken byte.
const std::string kText = "a\xc3\xa9" "b\r\n\xf0\x9f\x98\x80x\rline\n\xffz";

TEST(LspPositions, PlacesOfOffsetsAndBack) {
  // Offsets inside a character, such as 2 or 7 to 9, are absent because they cannot round-trip: 8
  // gets the place of the emoji's start, which leads back to 6.
  const struct {
    std::size_t offset;
    LspPosition utf16;
    LspPosition utf8;
  } cases[] = {
      {0, {0, 0}, {0, 0}},   {1, {0, 1}, {0, 1}},    {3, {0, 2}, {0, 3}},   {4, {0, 3}, {0, 4}},
      {6, {1, 0}, {1, 0}},   {10, {1, 2}, {1, 4}},   {11, {1, 3}, {1, 5}},  {12, {2, 0}, {2, 0}},
      {17, {3, 0}, {3, 0}},  {18, {3, 1}, {3, 1}},   {19, {3, 2}, {3, 2}},
  };
  const LspPlaces utf16(kText, PositionEncoding::kUtf16);
  const LspPlaces utf8(kText, PositionEncoding::kUtf8);
  for (const auto& c : cases) {
    EXPECT_EQ(utf16.At(c.offset).line, c.utf16.line) << c.offset;
    EXPECT_EQ(utf16.At(c.offset).character, c.utf16.character) << c.offset;
    EXPECT_EQ(utf8.At(c.offset).line, c.utf8.line) << c.offset;
    EXPECT_EQ(utf8.At(c.offset).character, c.utf8.character) << c.offset;
    EXPECT_EQ(OffsetAt(kText, c.utf16, PositionEncoding::kUtf16), c.offset);
    EXPECT_EQ(OffsetAt(kText, c.utf8, PositionEncoding::kUtf8), c.offset);
  }
}

// A character that does not fit whole before the column is not entered: for {0, 2} in UTF-8, 'a'
// takes column 1 and the 2-byte 'é' would reach 3, so the offset stays 1.
TEST(LspPositions, ForgivingOffsets) {
  const struct {
    const char* name;
    LspPosition position;
    PositionEncoding encoding;
    std::size_t offset;
  } cases[] = {
      {"beyond the line's end", {0, 99}, PositionEncoding::kUtf16, 4},
      {"beyond the last line", {9, 0}, PositionEncoding::kUtf16, kText.size()},
      {"inside a surrogate pair", {1, 1}, PositionEncoding::kUtf16, 6},
      {"inside a UTF-8 sequence", {0, 2}, PositionEncoding::kUtf8, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(OffsetAt(kText, c.position, c.encoding), c.offset) << c.name;
  EXPECT_EQ(OffsetAt("", {0, 5}, PositionEncoding::kUtf16), 0u);
  EXPECT_EQ(LspPlaces("", PositionEncoding::kUtf16).At(0).line, 0u);
}

}  // namespace
}  // namespace lsp
