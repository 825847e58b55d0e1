#include "text/line_ends.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LineEndTest, StyleIsTheMajorityOfTheBreaks) {
  const struct {
    std::string text;
    LineEnd style;
  } cases[] = {
      {"", LineEnd::kCrLf},
      {"int a;", LineEnd::kCrLf},
      {"a\r\nb\r\n", LineEnd::kCrLf},
      {"a\nb\n", LineEnd::kLf},
      {"\n", LineEnd::kLf},
      {"\r\n", LineEnd::kCrLf},
      {"a\nb\r\n", LineEnd::kCrLf},          // a tie
      {"a\nb\nc\r\n", LineEnd::kLf},         // mixed, mostly LF
      {"a\r\nb\r\nc\n", LineEnd::kCrLf},     // mixed, mostly CR LF
      {"a\rb\rc\n", LineEnd::kLf},           // lone CRs are no breaks
      {"a\r\r\nb\r\r\n", LineEnd::kCrLf},
      {"\r", LineEnd::kCrLf},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectLineEnd(c.text), c.style) << testing::PrintToString(c.text);
}

TEST(LineEndTest, EveryBreakIsWrittenInTheStyle) {
  const struct {
    std::string text;
    std::string crlf;
    std::string lf;
  } cases[] = {
      {"", "", ""},
      {"a", "a", "a"},
      {"a\nb", "a\r\nb", "a\nb"},
      {"a\r\nb", "a\r\nb", "a\nb"},
      {"a\r\nb\nc", "a\r\nb\r\nc", "a\nb\nc"},
      {"\n\r\n", "\r\n\r\n", "\n\n"},
      {"a\rb", "a\rb", "a\rb"},
      {"a\r\r\n", "a\r\r\n", "a\r\n"},
      {"\r", "\r", "\r"},
      {"a\n", "a\r\n", "a\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithLineEnds(c.text, LineEnd::kCrLf), c.crlf) << testing::PrintToString(c.text);
    EXPECT_EQ(WithLineEnds(c.text, LineEnd::kLf), c.lf) << testing::PrintToString(c.text);
  }
}

TEST(LineEndTest, ATextOfOneStyleIsWrittenBackAsItIs) {
  for (const std::string text : {"a\r\nb\r\n", "a\nb\n", "x", "\r\n\r\n", "\n", "a\rb\n", "a\r\r\nb\r\n"})
    EXPECT_EQ(WithLineEnds(text, DetectLineEnd(text)), text) << testing::PrintToString(text);
}

}  // namespace
