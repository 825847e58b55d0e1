#include "ui/line_references.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ReportLineAtTest, TheReferenceUnderThePointer) {
  const std::u16string notes = u"3行(成功可忽略)、15行(成功可忽略)、{}匹配失败!!!!请检查第1、2个报错的行号(如果无报错行号请检查第14行)";
  const std::size_t second = notes.find(u"15");
  const std::size_t summary = notes.find(u"14");
  const struct {
    std::size_t column;
    int line;
  } cases[] = {
      {0, 3},                     // on the first note's number
      {2, 3},                     // on its "(成功可忽略)"
      {second, 15},               // on the second note's number
      {second + 4, 15},           // inside the second note
      {notes.find(u"1、2"), 15},  // "第1、2个" names no line: still the note before
      {summary, 14},              // the summary's line
      {notes.size(), 14},         // past the end: the last reference
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportLineAt(std::u16string_view(notes), c.column), c.line) << c.column;
}

TEST(ReportLineAtTest, LinesWithOneOrNoReference) {
  const struct {
    std::u16string text;
    std::size_t column;
    int line;
  } cases[] = {
      {u"()匹配失败!!!!请检查第:1034行", 0, 1034},  // before the number: the first after it
      {u"()匹配失败!!!!请检查第:1034行", 30, 1034},
      {u"[]匹配成功!", 1, 0},
      {u"/* */匹配失败!!!!!!", 3, 0},
      {u"......检查结果......", 3, 0},
      {u"", 0, 0},
      {u"请检查第1、2个报错的行号", 5, 0},
      {u"0行", 0, 0},
      {u"99999999999行", 0, 0},  // beyond an int
      {u"2147483647行", 0, 2147483647},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReportLineAt(std::u16string_view(c.text), c.column), c.line)
        << std::string(c.text.begin(), c.text.end());
}

TEST(TypedLineNumberTest, OnlyAPositiveNumber) {
  const struct {
    std::u16string typed;
    int line;
  } cases[] = {
      {u"12", 12}, {u" 7 ", 7}, {u"", 0}, {u"0", 0}, {u"-3", 0}, {u"1a", 0}, {u"2147483648", 0}, {u"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(TypedLineNumber(std::u16string_view(c.typed)), c.line);
}

}  // namespace
