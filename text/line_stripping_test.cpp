#include "text/line_stripping.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/line_numbering.h"

namespace {

TEST(StripLineNumbersTest, NumberedTextsStripAsBefore) {
  const struct {
    std::string text;
    std::string stripped;
  } cases[] = {
      {"1.x", "x"},
      {"1.", ""},
      {"1.a\r\n2.", "a\r\n"},
      {"1.ab\r\n2.cd", "ab\r\ncd"},
      {"1.a\r\r\n2.b", "a\r\r\nb"},
      {"1.a1.b\r\n2.3.4", "a1.b\r\n3.4"},
      {"1.a\r\n99.b", "a\r\nb"},
      {"\r\n2.ab", "\r\nab"},
      {std::string("1.a\0\r\n2.b", 9), "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripLineNumbers(c.text), c.stripped) << c.text;
}

TEST(StripLineNumbersTest, LinesWithoutPrefixAreKept) {
  // Lines typed by the user, or whose prefix was deleted, survive the save.
  const struct {
    std::string text;
    std::string stripped;
  } cases[] = {
      {"1.a\r\n\r\n3.b", "a\r\n\r\nb"},
      {"1.a\r\nb.c", "a\r\nb.c"},
      {"1.a\r\nb", "a\r\nb"},
      {"1.a\r\n", "a\r\n"},
      {"1", "1"},
      {"12.x", "x"},
      {"1x.y", "1x.y"},
      {"1.a\r\n.b", "a\r\n.b"},
      {"1.a\r\n2", "a\r\n2"},
  };
  for (const auto& c : cases) EXPECT_EQ(StripLineNumbers(c.text), c.stripped) << c.text;
}

TEST(SaveTest, StripsOnlyNumberedTexts) {
  const struct {
    std::string text;
    std::string saved;
  } cases[] = {
      {"", ""},
      {"1.x\r\n2.y", "x\r\ny"},
      {"x\r\n2.y", "x\r\n2.y"},
      {"int a;", "int a;"},
      {"\r\n2.ab", "\r\nab"},
      {"\r\n", "\r\n"},
      {"\r\nx.", "\r\nx."},
      {"a\nb", "a\r\nb"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToSave(c.text), c.saved) << c.text;
}

TEST(SaveTest, WritesEveryLineBreakInTheDocumentsStyle) {
  const struct {
    std::string text;
    LineEnd style;
    std::string saved;
  } cases[] = {
      {"1.x\r\n2.y\r\n3.", LineEnd::kLf, "x\ny\n"},
      {"1.x\r\n2.y\r\n3.", LineEnd::kCrLf, "x\r\ny\r\n"},
      {"1.x\r\r\n2.y", LineEnd::kLf, "x\r\ny"},
      {"1.x\ry", LineEnd::kLf, "x\ry"},
      {"int a;\r\nint b;", LineEnd::kLf, "int a;\nint b;"},
      {"\r\n2.ab", LineEnd::kLf, "\nab"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToSave(c.text, c.style), c.saved) << c.text;
}

// Opening (numbering) and saving give back the file's bytes with its line
// breaks in the style saved (text/line_ends.h).
void ExpectRoundTrip(const std::string& text) {
  ASSERT_EQ(text.find('\0'), std::string::npos);
  const std::string numbered = NumberLines(text);
  for (const LineEnd style : {LineEnd::kCrLf, LineEnd::kLf})
    EXPECT_EQ(TextToSave(numbered, style), WithLineEnds(text, style)) << testing::PrintToString(text);
}

TEST(RoundTripTest, EveryShortTextOverTheTrickyBytes) {
  const char alphabet[] = {'1', '2', '.', '\n', '\r', 'a'};
  for (int length = 0; length <= 6; ++length) {
    int count = 1;
    for (int i = 0; i < length; ++i) count *= 6;
    for (int code = 0; code < count; ++code) {
      std::string text;
      for (int i = 0, c = code; i < length; ++i, c /= 6) text += alphabet[c % 6];
      ExpectRoundTrip(text);
    }
  }
}

TEST(RoundTripTest, RandomTexts) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 200, ' ');
    for (char& c : text) {
      c = static_cast<char>(1 + random() % 255);
      if (random() % 4 == 0) c = '\n';
    }
    ExpectRoundTrip(text);
  }
}

}  // namespace
