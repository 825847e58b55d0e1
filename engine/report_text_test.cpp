#include "engine/report_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(ReportTextTest, FormatsPlainDecimal) {
  const struct {
    long long number;
    const char* expected;
  } cases[] = {{0, "0"}, {7, "7"}, {10, "10"}, {123456789, "123456789"}, {-5, "-5"},
               {LLONG_MIN, "-9223372036854775808"}};
  for (const auto& c : cases) {
    SourceText out;
    AppendDecimal(out, c.number);
    EXPECT_EQ(out, c.expected) << c.number;
  }
}

TEST(ReportTextTest, ReplacesOnlyTheFirstNumberSlot) {
  SourceText out = "x";
  AppendWithNumber(out, "a%db%d", 42);
  EXPECT_EQ(out, "xa42b%d");
  AppendWithNumber(out, "|none", 1);
  EXPECT_EQ(out, "xa42b%d|none");
}

}  // namespace
