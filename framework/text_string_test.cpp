#include "framework/text_string.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CStringFormatTest, FormatsTheProgramsConversions) {
  CString s;
  s.Format(L"%u of %llu", 7u, 67108865ULL);
  EXPECT_EQ(s, L"7 of 67108865");
  s.Format(L"%d|%d|%d", 0, -42, INT_MIN);
  EXPECT_EQ(s, L"0|-42|-2147483648");
  s.Format(L"%llu", 18446744073709551615ULL);
  EXPECT_EQ(s, L"18446744073709551615");
  s.Format(L"%%1 %c%u%%", L'x', 4294967295u);
  EXPECT_EQ(s, L"%1 x4294967295%");
  s.Format(L"no conversion: %s %");
  EXPECT_EQ(s, L"no conversion: %s %");
  s.Format(L"");
  EXPECT_EQ(s, L"");
}

}  // namespace
