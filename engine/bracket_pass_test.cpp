// Expected texts here are compiled to code page 936 (see CMakeLists.txt).
#include "engine/bracket_pass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Section(std::string_view text, const BracketKind& kind) {
  SourceText report;
  BracketPass(text, kind, report);
  return report;
}

std::string Fail(const std::string& label, int line) {
  return label + "匹配失败!!!!请检查第:" + std::to_string(line) + "行\r\n";
}
std::string Summary(const std::string& label, int line) {
  return label + "匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第" + std::to_string(line) +
         "行)\r\n";
}
const std::string kRoundOk = "()匹配成功!\r\n";

struct Case {
  const char* name;
  std::string text;
  std::string section;
};

TEST(BracketPassTest, RoundSections) {
  const Case cases[] = {
      {"empty text", "", kRoundOk},
      {"pairs on two lines", "1.f(a)\r\n2.g(b)", kRoundOk},
      {"nested pair notes the outer line", "1.f((a))", "1行(成功可忽略)、" + kRoundOk},
      {"lone closer", "1.a)", Fail("()", 1) + Summary("()", 1)},
      {"opener left open", "1.(\r\n2.(\r\n3.)", "1行(成功可忽略)、" + Summary("()", 2)},
      {"note names the opener pushed last, even after its pop", "1.(\r\n2.(\r\n3.)\r\n4.(\r\n5.)\r\n6.)",
       "1行(成功可忽略)、2行(成功可忽略)、" + kRoundOk},
      {"note then failure share a line", "1.((\r\n2.)))",
       "1行(成功可忽略)、" + Fail("()", 2) + Summary("()", 1)},
      {"scan stops at the first unmatched closer", "1.)((\r\n2.(", Fail("()", 1) + Summary("()", 1)},
      {"closer inside a string literal", "1.x = \")\";", kRoundOk},
      {"opener inside a character literal", "1.c = '(';", kRoundOk},
      {"line feeds inside a literal are not counted", "1.c = 'a\r\n2.';\r\n3.)",
       Fail("()", 2) + Summary("()", 1)},
      {"line feed at offset 0 is not counted", "\n)", Fail("()", 1) + Summary("()", 1)},
      {"carriage return then line feed at the start", "\r\n)", Fail("()", 2) + Summary("()", 1)},
      {"carriage returns alone count nothing", "1.(\r2.)\r3.)", Fail("()", 1) + Summary("()", 1)},
      {"escaped apostrophe pairs with one in a comment", "1.c = '\\''; f(a; /* it's */", kRoundOk},
      {"apostrophes in comments pair up", "1./* it's */ f(a;\r\n2./* isn't */", kRoundOk},
      {"unclosed quote ends the scan", "1.f(a; // don't", Summary("()", 1)},
      {"unclosed double quote ends the scan", "1.(\r\n2.\")", Summary("()", 1)},
      {"line feed right after a literal is counted", "1.'x'\n)", Fail("()", 2) + Summary("()", 1)},
      {"text ends at its first NUL", std::string("1.(\0)", 5), Summary("()", 1)},
      {"opener on a later line", "1.a\r\n2.b\r\n3.(", Summary("()", 3)},
      {"two openers on one line", "1.((", "1行(成功可忽略)、" + Summary("()", 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(Section(c.text, kRoundBrackets), c.section) << c.name;
}

TEST(BracketPassTest, SquareAndCurlyUseTheirOwnBracketsAndLabels) {
  EXPECT_EQ(Section("1.[\r\n2.]", kSquareBrackets), "[]匹配成功!\r\n");
  EXPECT_EQ(Section("1.a]", kSquareBrackets), Fail("[]", 1) + Summary("[]", 1));
  EXPECT_EQ(Section("1.f(a))", kSquareBrackets), "[]匹配成功!\r\n");
  EXPECT_EQ(Section("1.{{\r\n2.}}", kCurlyBrackets), "1行(成功可忽略)、{}匹配成功!\r\n");
  EXPECT_EQ(Section("1.f(a))\r\n2.}", kCurlyBrackets), Fail("{}", 2) + Summary("{}", 1));
}

TEST(BracketPassTest, TrailingBytesOfDoubleByteCharactersCountAsBrackets) {
  // 0x81 0x7B is one GBK character whose second byte is '{'.
  EXPECT_EQ(Section("1./* \x81{ */", kCurlyBrackets), Summary("{}", 1));
  EXPECT_EQ(Section("1.\xB0]", kSquareBrackets), Fail("[]", 1) + Summary("[]", 1));
}

TEST(BracketPassTest, AppendsToWhatTheReportAlreadyHolds) {
  SourceText report = "before|";
  BracketPass("()", kRoundBrackets, report);
  EXPECT_EQ(report, "before|" + kRoundOk);
}

TEST(BracketPassTest, DeepNestingAndLongRunsStayLinear) {
  const std::string openers(200000, '(');
  const std::string section = Section(openers, kRoundBrackets);
  std::string notes;
  for (int i = 1; i < 200000; ++i) notes += "1行(成功可忽略)、";
  EXPECT_EQ(section, notes + Summary("()", 1));
  EXPECT_EQ(Section(openers + std::string(200000, ')'), kRoundBrackets), notes + kRoundOk);
}

}  // namespace
