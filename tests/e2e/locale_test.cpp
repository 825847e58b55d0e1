// The run's system locale is the one asked for (KESTRINE_LOCALE), so the two
// runs of the suite really see a Chinese and an English system.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Locale, AnsiCodePageFollowsTheRequestedLocale) {
  const char* locale = std::getenv("KESTRINE_LOCALE");
  const std::string name = locale ? locale : "zh_CN.UTF-8";
  if (name.rfind("zh_CN", 0) == 0) {
    EXPECT_EQ(GetACP(), 936u);
  } else {
    EXPECT_NE(GetACP(), 936u);
  }
}

}  // namespace
