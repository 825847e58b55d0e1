#include "cli/check_options.h"

#include <gtest/gtest.h>

namespace {

using Output = CheckOptions::Output;

TEST(CheckOptionsTest, GoodCommandLines) {
  const struct {
    std::vector<std::string> args;
    Output output;
    bool asIs;
    bool utf8;
    std::vector<std::string> files;
  } cases[] = {
      {{}, Output::kReport, false, false, {"-"}},
      {{"a.c"}, Output::kReport, false, false, {"a.c"}},
      {{"--as-is", "a.c", "-", "b.c"}, Output::kReport, true, false, {"a.c", "-", "b.c"}},
      {{"--utf8", "--number"}, Output::kNumbered, false, true, {"-"}},
      {{"--strip", "--strip", "x"}, Output::kStripped, false, false, {"x"}},
      {{"--", "--as-is"}, Output::kReport, false, false, {"--as-is"}},
  };
  for (const auto& c : cases) {
    const ParsedCheckOptions parsed = ParseCheckOptions(c.args);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(c.args);
    EXPECT_EQ(parsed.options.output, c.output);
    EXPECT_EQ(parsed.options.as_is, c.asIs);
    EXPECT_EQ(parsed.options.utf8, c.utf8);
    EXPECT_EQ(parsed.options.files, c.files);
  }
}

TEST(CheckOptionsTest, BadCommandLines) {
  EXPECT_EQ(ParseCheckOptions({"--frobnicate"}).error, "unknown option '--frobnicate'");
  EXPECT_EQ(ParseCheckOptions({"--number", "--strip"}).error, "--number and --strip cannot be combined");
  EXPECT_TRUE(ParseCheckOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseCheckOptions({"--version"}).options.version);
}

}  // namespace
