#include "ui/box_fix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/line_numbering.h"
#include "text/line_stripping.h"
#include "ui/saved_text_diagnoses.h"

namespace {

// The box after the first diagnosis of `box` is fixed, as the window fixes it.
template <typename Char>
std::basic_string<Char> Fixed(const std::basic_string<Char>& box, const BoxFix& fix) {
  const BoxReplacement<Char> r = ApplyBoxFix(std::basic_string_view<Char>(box), fix);
  std::basic_string<Char> out = box;
  out.replace(r.start, r.end - r.start, r.text);
  return out;
}

struct FixCase {
  const char* name;
  std::string box;       // the source box's text (ASCII, so a byte is a unit)
  std::string expected;  // the box after the fix
  char selected;         // the character selected afterwards, 0 for none
};

const std::vector<FixCase> kCases = {
    // A forgotten '}' goes on a line of its own: the lines below move down
    // one and take their new numbers.
    {"NewLineRenumbersTheRest",
     NumberLines("int main(void)\n{\n    for (;;) {\n        f();\n\n    return 0;\n}\n"),
     NumberLines("int main(void)\n{\n    for (;;) {\n        f();\n    }\n\n    return 0;\n}\n"), '}'},
    // Numbers that grow a digit.
    {"NumbersGrowADigit",
     NumberLines("int f(void)\n{\n    int a = 0;\n    int b = 0;\n    int c = 0;\n    for (;;) {\n        a++;\n\n"
                 "    return a;\n}\n"),
     NumberLines("int f(void)\n{\n    int a = 0;\n    int b = 0;\n    int c = 0;\n    for (;;) {\n        a++;\n"
                 "    }\n\n    return a;\n}\n"),
     '}'},
    // Inside a line nothing else moves.
    {"InsideALine", NumberLines("int f(void) {\n    return g(1;\n}\n"), NumberLines("int f(void) {\n    return g(1);\n}\n"),
     ')'},
    // An extra '}' alone on its line goes with its line: the lines below move up.
    {"RemovedLineRenumbersTheRest", NumberLines("int f(void) {\n    return 1;\n}\n}\nint g;\nint h;\n"),
     NumberLines("int f(void) {\n    return 1;\n}\nint g;\nint h;\n"), 0},
    // A "*/" left outside any comment is taken out; its line stays.
    {"StrayCommentEnd", NumberLines("int f(void) {\n    return 1;\n}*/\nint g;\n"),
     NumberLines("int f(void) {\n    return 1;\n}\nint g;\n"), 0},
    // A block still open at the end of the text gets its '}' on a new last line.
    {"NewLastLine", NumberLines("int f(void) {\n    return 1;"), NumberLines("int f(void) {\n    return 1;\n}"), '}'},
    // A text typed without numbers is fixed as it stands.
    {"TextWithoutNumbers", "int f(void) {\r\n    for (;;) {\r\n        g();\r\n\r\n    return 0;\r\n}\r\n",
     "int f(void) {\r\n    for (;;) {\r\n        g();\r\n    }\r\n\r\n    return 0;\r\n}\r\n", '}'},
    // A line typed without a number keeps none; the numbered lines below the
    // fix take the numbers of their places.
    {"TypedLineKeepsNoNumber",
     "1.int f(void) {\r\n2.    for (;;) {\r\n3.        g();\r\n        h();\r\n4.\r\n5.    return 0;\r\n6.}\r\n",
     "1.int f(void) {\r\n2.    for (;;) {\r\n3.        g();\r\n        h();\r\n5.    }\r\n6.\r\n7.    return 0;\r\n8.}\r\n",
     '}'},
};

class BoxFixTest : public testing::TestWithParam<FixCase> {};

TEST_P(BoxFixTest, FixesTheBoxAsSaveWouldWriteTheFixedText) {
  const FixCase& c = GetParam();
  const std::vector<diag::Diagnostic> diagnoses = DiagnoseTextToSave(c.box);
  ASSERT_FALSE(diagnoses.empty());
  const std::optional<BoxFix> fix = BoxFixFor(diagnoses.front(), c.box, TextEncoding::kGbk);
  ASSERT_TRUE(fix.has_value());

  const std::string fixed = Fixed(c.box, *fix);
  EXPECT_EQ(fixed, c.expected);
  // What Save writes is the diagnosed text with the fix-it applied.
  EXPECT_EQ(TextToSave(fixed), diag::ApplyFixIt(TextToSave(c.box), fix->fix));

  const BoxReplacement<char> r = ApplyBoxFix(std::string_view(c.box), *fix);
  if (c.selected == 0) {
    EXPECT_EQ(r.select_start, r.select_end);
  } else {
    ASSERT_EQ(r.select_end, r.select_start + 1);
    EXPECT_EQ(fixed[r.select_start], c.selected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxFixTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FixCase>& info) { return std::string(info.param.name); });

// The box counts UTF-16 units: characters before the fix, and a character
// outside the Basic Multilingual Plane (two units), shift it.
TEST(BoxFix, CountsTheBoxsUnitsInUtf8Documents) {
  const std::string source =
      "/* \xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80 */\n"  // "中文" and an emoji
      "int x = f(\"\xe4\xb8\xad\", (1);\n";
  const std::string box = NumberLines(source);
  const std::u16string box16 =
      u"1./* \u4e2d\u6587 \U0001F600 */\r\n"
      u"2.int x = f(\"\u4e2d\", (1);";
  const std::vector<diag::Diagnostic> diagnoses = DiagnoseTextToSave(box);
  ASSERT_FALSE(diagnoses.empty());
  const std::optional<BoxFix> fix = BoxFixFor(diagnoses.front(), box, TextEncoding::kUtf8);
  ASSERT_TRUE(fix.has_value());
  const std::u16string fixed = Fixed(box16, *fix);
  EXPECT_EQ(fixed, u"1./* \u4e2d\u6587 \U0001F600 */\r\n2.int x = f(\"\u4e2d\", (1));") << "fix at " << fix->start;
}

TEST(BoxFix, NoneForADiagnosisWithoutRepair) {
  // An unterminated comment has no fix-it.
  const std::string box = NumberLines("int x; /* open\n");
  const std::vector<diag::Diagnostic> diagnoses = DiagnoseTextToSave(box);
  ASSERT_FALSE(diagnoses.empty());
  EXPECT_FALSE(BoxFixFor(diagnoses.front(), box, TextEncoding::kGbk).has_value());
}

TEST(BoxFix, RenumbersOnlyLinesAfterTheFirstLineFeed) {
  EXPECT_EQ(RenumberLinesAfterFirst(std::string_view("9.a\r\n9.b\r\nc\r\n3.d"), 4), "9.a\r\n4.b\r\nc\r\n6.d");
  EXPECT_EQ(RenumberLinesAfterFirst(std::string_view("tail"), 4), "tail");
  EXPECT_EQ(RenumberLinesAfterFirst(std::string_view("x\n12.\n"), 100), "x\n100.\n");
}

TEST(BoxFix, AsksOnlyWhenThePlaceIsAGuessWithoutClue) {
  const struct {
    diag::Confidence confidence;
    bool asks;
  } cases[] = {{diag::Confidence::kNone, false},
               {diag::Confidence::kLow, true},
               {diag::Confidence::kMedium, false},
               {diag::Confidence::kHigh, false}};
  for (const auto& c : cases) {
    diag::Diagnostic d;
    d.confidence = c.confidence;
    EXPECT_EQ(AsksBeforeFixing(d), c.asks) << static_cast<int>(c.confidence);
  }
}

}  // namespace
