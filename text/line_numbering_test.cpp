#include "text/line_numbering.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberLinesTest, Table) {
  const struct {
    std::string text;
    std::string numbered;
  } cases[] = {
      {"", ""},
      {"x", "1.x"},
      {"ab\ncd", "1.ab\r\n2.cd"},
      {"a\r\nb", "1.a\r\n2.b"},
      {"a\r\r\nb", "1.a\r\r\n2.b"},
      {"a\rb\r", "1.a\rb\r"},
      {"a\n\r\nb\n", "1.a\r\n2.\r\n3.b\r\n4."},
      {"\r\nab", "\r\n2.ab"},
      {"\r\r\n", "1.\r\r\n2."},
      {"a\n", "1.a\r\n2."},
      {"\nab", "\r\n2.ab"},
      {"\n", "\r\n2."},
      {"\n\n", "\r\n2.\r\n3."},
      {"\r\n", "\r\n2."},
      {std::string("a\0b\nc", 5), "1.a"},
      {std::string("\0x", 2), ""},
      {"\xB0\xA1x\n\xFF", "1.\xB0\xA1x\r\n2.\xFF"},
      {"\r", "1.\r"},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberLines(c.text), c.numbered) << c.text;
}

TEST(NumberLinesTest, TwelveLines) {
  std::string text;
  std::string numbered;
  for (int i = 1; i <= 12; ++i) {
    text += "line" + std::to_string(i);
    numbered += std::to_string(i) + ".line" + std::to_string(i);
    if (i < 12) {
      text += "\n";
      numbered += "\r\n";
    }
  }
  EXPECT_EQ(NumberLines(text), numbered);
  EXPECT_EQ(NumberLines(text + "\n"), numbered + "\r\n13.");
}

}  // namespace
