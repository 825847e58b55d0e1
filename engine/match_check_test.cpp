// Expected texts here are compiled to code page 936 (see CMakeLists.txt).
#include "engine/match_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kHeader =
    "............................................................检查结果"
    "........................................................\r\n";
const std::string kSeparator = std::string(124, '.') + "\r\n";

std::string Report(const std::string& round, const std::string& square, const std::string& curly,
                   const std::string& comment) {
  return kHeader + round + kSeparator + square + kSeparator + curly + kSeparator + comment + kSeparator;
}

const std::string kAllSucceed =
    Report("()匹配成功!\r\n", "[]匹配成功!\r\n", "{}匹配成功!\r\n", "/* */匹配成功!\r\n");

TEST(MatchCheckTest, FixedLinesAre126Bytes) {
  EXPECT_EQ(kHeader.size(), 126u);
  const SourceText report = RunMatchCheck("");
  EXPECT_EQ(report.substr(0, 126), kHeader);
  EXPECT_EQ(report.substr(report.size() - 126), kSeparator);
}

TEST(MatchCheckTest, Reports) {
  const struct {
    const char* name;
    std::string text;
    std::string report;
  } cases[] = {
      {"empty text", "", kAllSucceed},
      {"balanced program", "1.int main()\r\n2.{\r\n3.  int a[2];\r\n4.}", kAllSucceed},
      {"round and curly failures",
       "1.f(a))\r\n2.}",
       Report("()匹配失败!!!!请检查第:1行\r\n()匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第1行)\r\n",
              "[]匹配成功!\r\n",
              "{}匹配失败!!!!请检查第:2行\r\n{}匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第1行)\r\n",
              "/* */匹配成功!\r\n")},
      {"note shares the curly status line; open comment",
       "1.{ { /* x\r\n2.} }",
       Report("()匹配成功!\r\n", "[]匹配成功!\r\n", "1行(成功可忽略)、{}匹配成功!\r\n", "/* */匹配失败!!!!!!\r\n")},
      {"a round failure leaves the other passes alone",
       "1.)[]{}/**/",
       Report("()匹配失败!!!!请检查第:1行\r\n()匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第1行)\r\n",
              "[]匹配成功!\r\n", "{}匹配成功!\r\n", "/* */匹配成功!\r\n")},
  };
  for (const auto& c : cases) EXPECT_EQ(RunMatchCheck(c.text), c.report) << c.name;
}

TEST(MatchCheckTest, SameTextSameReport) {
  const std::string text = "1.f((a]\r\n2.{/*";
  EXPECT_EQ(RunMatchCheck(text), RunMatchCheck(text));
}

}  // namespace
