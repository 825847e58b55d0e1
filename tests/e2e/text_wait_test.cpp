// What a wait for a text says when the text does not come: where the text
// seen parts from the one expected, both shown from there, readable.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/text_wait.h"

namespace {

struct DifferenceCase {
  const char* name;
  std::string seen;      // code page 936 bytes
  std::string expected;  // code page 936 bytes
  std::string told;      // UTF-8
};

const DifferenceCase kDifferenceCases[] = {
    {"EmptyBox", "", "1.ab", R"(0 bytes instead of 4; from byte 0 it holds "" where "1.ab" was expected)"},
    {"LineEndsEscaped", "1.a\r\n\r\n2.b", "1.a\r\n2.b",
     R"(10 bytes instead of 8; from byte 5 it holds "\r\n2.b" where "2.b" was expected)"},
    {"TextCutShort", "1.a\r\n", "1.a\r\n2.b", R"(5 bytes instead of 8; from byte 5 it holds "" where "2.b" was expected)"},
    // 中 (D6 D0) against 种 (D6 D6): shown from the character's first byte.
    {"FromTheCharactersStart", "x\xd6\xd6", "x\xd6\xd0",
     "3 bytes instead of 3; from byte 1 it holds \"种\" where \"中\" was expected"},
    {"QuotesEscaped", "say \"a\"", "say 'a'", R"(7 bytes instead of 7; from byte 4 it holds "\"a\"" where "'a'" was expected)"},
    {"LongTextsCut", "x" + std::string(70, 'a'), "y" + std::string(70, 'a'),
     "71 bytes instead of 71; from byte 0 it holds \"x" + std::string(59, 'a') + "\"... where \"y" +
         std::string(59, 'a') + "\"... was expected"},
};

class TextDifferenceTest : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(TextDifferenceTest, SaysWhereTheTextsPart) {
  const DifferenceCase& c = GetParam();
  EXPECT_EQ(TextDifference(c.seen, c.expected), c.told);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextDifferenceTest, ::testing::ValuesIn(kDifferenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
