#include "text/box_position.h"

#include <gtest/gtest.h>

#include <string>

#include "text/line_numbering.h"

namespace {

// Both texts in UTF-8 source; the GBK cases spell their bytes out.
const char kGbkZhong[] = "\xD6\xD0";      // 中 in code page 936
const char kUtf8Zhong[] = "\xE4\xB8\xAD";  // 中 in UTF-8
const char kUtf8Emoji[] = "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair

struct PositionCase {
  const char* name;
  std::string numbered;
  TextEncoding encoding;
  int line;
  int column;             // byte column in the saved text
  std::size_t position;   // where it shows in the box
  BoxRange line_range;    // the line's range in the box
};

const PositionCase kCases[] = {
    {"FirstLine", "1.a(b", TextEncoding::kGbk, 1, 2, 3, {0, 5}},
    {"SecondLineAfterCrLf", "1.ab\r\n2.c{", TextEncoding::kGbk, 2, 2, 9, {6, 10}},
    // An empty first line gets no prefix (text/line_numbering.h): 2 units.
    {"WiderNumbers", NumberLines(std::string(9, '\n') + "x(" + std::string(90, '\n') + "y)"),
     TextEncoding::kGbk, 10, 2, 2 + 8 * 4 + 3 + 1, {34, 39}},
    {"ThreeDigitNumber", NumberLines(std::string(99, '\n') + "  }"), TextEncoding::kGbk, 100, 3,
     2 + 8 * 4 + 90 * 5 + 4 + 2, {484, 491}},
    {"GbkBeforeTheBracket", std::string("1.") + kGbkZhong + kGbkZhong + "(", TextEncoding::kGbk, 1, 5, 4, {0, 5}},
    {"Utf8BeforeTheBracket", std::string("1.") + kUtf8Zhong + "{", TextEncoding::kUtf8, 1, 4, 3, {0, 4}},
    {"SurrogatePairBeforeTheBracket", std::string("1.") + kUtf8Emoji + "[", TextEncoding::kUtf8, 1, 5, 4, {0, 5}},
    {"Utf8OnAnEarlierLine", std::string("1.") + kUtf8Zhong + "\r\n2.}", TextEncoding::kUtf8, 2, 1, 7, {5, 8}},
    {"GbkOnAnEarlierLine", std::string("1.") + kGbkZhong + "\r\n2.}", TextEncoding::kGbk, 2, 1, 7, {5, 8}},
    {"LfOnly", "1.a\n2.(", TextEncoding::kGbk, 2, 1, 6, {4, 7}},
    {"LineWithoutPrefix", "1.a\r\nb(", TextEncoding::kGbk, 2, 2, 6, {5, 7}},
    {"NotNumberedAtAll", "a\r\n12.(", TextEncoding::kGbk, 2, 4, 6, {3, 7}},
    {"EmptyLastLine", "1.{\r\n2.", TextEncoding::kGbk, 2, 1, 7, {5, 7}},
    {"ColumnPastTheLine", "1.ab\r\n2.c", TextEncoding::kGbk, 1, 9, 4, {0, 4}},
    {"LinePastTheText", "1.ab\r\n2.c", TextEncoding::kGbk, 7, 1, 9, {9, 9}},
};

class BoxPositionTest : public ::testing::TestWithParam<PositionCase> {};

TEST_P(BoxPositionTest, MapsTheSavedTextsPlaceIntoTheBox) {
  const PositionCase& c = GetParam();
  EXPECT_EQ(BoxPosition(c.numbered, c.line, c.column, c.encoding), c.position);
  const BoxRange range = BoxLine(c.numbered, c.line, c.encoding);
  EXPECT_EQ(range.start, c.line_range.start);
  EXPECT_EQ(range.end, c.line_range.end);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxPositionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16LengthTest, CountsUnitsAsTheBoxDoes) {
  EXPECT_EQ(Utf16Length("", TextEncoding::kUtf8), 0u);
  EXPECT_EQ(Utf16Length(std::string(kGbkZhong) + "a\x80", TextEncoding::kGbk), 3u);
  // A lead byte at the very end stands alone.
  EXPECT_EQ(Utf16Length("a\xD6", TextEncoding::kGbk), 2u);
  // A lead byte before a byte that is no trail byte stands alone too.
  EXPECT_EQ(Utf16Length("\xD6\x7F" "a", TextEncoding::kGbk), 3u);
  EXPECT_EQ(Utf16Length(std::string(kUtf8Zhong) + kUtf8Emoji, TextEncoding::kUtf8), 3u);
  // Broken UTF-8: each byte that starts nothing valid is one replacement.
  EXPECT_EQ(Utf16Length("\xE4\xB8" "a\xFF", TextEncoding::kUtf8), 4u);
}

TEST(CaretColumnTest, CountsAfterThePrefix) {
  EXPECT_EQ(NumberPrefixLength(std::string_view("12.abc")), 3u);
  EXPECT_EQ(NumberPrefixLength(std::u16string_view(u"7.")), 2u);
  EXPECT_EQ(NumberPrefixLength(std::string_view("abc")), 0u);
  EXPECT_EQ(NumberPrefixLength(std::string_view("12")), 0u);
  EXPECT_EQ(CaretColumn(3, 3), 1);
  EXPECT_EQ(CaretColumn(3, 0), 1);
  EXPECT_EQ(CaretColumn(3, 7), 5);
  EXPECT_EQ(CaretColumn(0, 0), 1);
}

}  // namespace
