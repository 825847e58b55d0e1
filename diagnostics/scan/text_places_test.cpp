#include "diagnostics/scan/text_places.h"

#include <gtest/gtest.h>

#include <string>

namespace diag {
namespace {

struct PlaceCase {
  std::string text;
  ColumnUnit unit;
  std::size_t offset;
  std::uint64_t line;
  std::uint64_t column;
};

TEST(TextPlaces, LinesAndColumnsInEachUnit) {
  const std::string utf8 = "\t\xE4\xB8\xAD" "e\xCC\x81)";  // tab, U+4E2D (wide), e + combining acute, ')'
  const std::string gbk = "\t\xD6\xD0)";                     // tab, a double-byte character, ')'
  const PlaceCase cases[] = {
      {"ab\ncd", ColumnUnit::kByte, 4, 2, 2},
      {"ab\ncd", ColumnUnit::kDisplay, 5, 2, 3},  // the end of the text is a place too
      {"\n\n\n", ColumnUnit::kByte, 3, 4, 1},
      {utf8, ColumnUnit::kByte, 7, 1, 8},
      {utf8, ColumnUnit::kCodePoint, 7, 1, 5},
      {utf8, ColumnUnit::kDisplay, 7, 1, 12},  // 8 for the tab, 2 for U+4E2D, 1 for e, 0 for the accent
      {utf8, ColumnUnit::kDisplay, 2, 1, 9},   // inside U+4E2D: its own column
      {gbk, ColumnUnit::kByte, 3, 1, 4},
      {gbk, ColumnUnit::kCodePoint, 3, 1, 3},
      {gbk, ColumnUnit::kDisplay, 3, 1, 11},
      {"ab\tc", ColumnUnit::kDisplay, 3, 1, 9},
      {"\xD6)", ColumnUnit::kCodePoint, 1, 1, 2},  // a lead byte without a trail byte is one character
  };
  for (const PlaceCase& c : cases) {
    TextPlaces places(c.text, c.unit);
    const Place place = places.At(c.offset);
    EXPECT_EQ(place.line, c.line) << c.text << " @" << c.offset;
    EXPECT_EQ(place.column, c.column) << c.text << " @" << c.offset;
  }
}

TEST(TextPlaces, LookupsInAnyOrderOverLongTextsAgreeWithCounting) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += i % 97 == 0 ? "\n" : i % 5 == 0 ? "\xE4\xB8\xAD" : "(\t";
  TextPlaces places(text, ColumnUnit::kDisplay);
  const std::size_t offsets[] = {text.size(), 5000, 12, 4999, 700, 701, 702, 0, 2600, 2599, text.size() - 1};
  for (const std::size_t offset : offsets) {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
    for (std::size_t i = 0; i < offset;) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
        ++i;
      } else if (text[i] == '\t') {
        column = (column - 1) / 8 * 8 + 9;
        ++i;
      } else if (text[i] == '(') {
        ++column;
        ++i;
      } else {
        if (i + 3 > offset) break;
        column += 2;
        i += 3;
      }
    }
    const Place place = places.At(offset);
    EXPECT_EQ(place.line, line) << offset;
    EXPECT_EQ(place.column, column) << offset;
  }
}

TEST(TextPlaces, WideAndZeroWidthCharacters) {
  EXPECT_EQ(DisplayWidth(U'a'), 1);
  EXPECT_EQ(DisplayWidth(U'\u4E2D'), 2);
  EXPECT_EQ(DisplayWidth(U'\uFF08'), 2);  // fullwidth '('
  EXPECT_EQ(DisplayWidth(U'\u0301'), 0);
  EXPECT_EQ(DisplayWidth(U'\U0001F600'), 2);
}

}  // namespace
}  // namespace diag
