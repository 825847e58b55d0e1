#include "cli/report_utf8.h"

#include <gtest/gtest.h>

#include "engine/match_check.h"

namespace {

TEST(ReportUtf8Test, CleanReportReadsOnATerminal) {
  const std::string dots60(60, '.');
  const std::string dots56(56, '.');
  const std::string separator = std::string(124, '.') + "\n";
  EXPECT_EQ(ReportToUtf8(RunMatchCheck("")),
            dots60 + "检查结果" + dots56 + "\n" + "()匹配成功!\n" + separator + "[]匹配成功!\n" + separator +
                "{}匹配成功!\n" + separator + "/* */匹配成功!\n" + separator);
}

TEST(ReportUtf8Test, FailureLinesAndNotes) {
  const std::string report = ReportToUtf8(RunMatchCheck("1.((\r\n2.)))"));
  EXPECT_NE(report.find("1行(成功可忽略)、()匹配失败!!!!请检查第:2行\n"), std::string::npos) << report;
  EXPECT_NE(report.find("()匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第1行)\n"), std::string::npos);
  EXPECT_NE(ReportToUtf8(RunMatchCheck("/*")).find("/* */匹配失败!!!!!!\n"), std::string::npos);
}

TEST(ReportUtf8Test, UnknownCharactersBecomeReplacementCharacters) {
  EXPECT_EQ(ReportToUtf8("a\xB0\xA1z\r\n"), "a\xEF\xBF\xBDz\n");
}

}  // namespace
