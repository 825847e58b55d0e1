/*
 * Checks the word tests on short lines in which an '@' marks the offset to ask about. Mark takes
 * the '@' out and returns its place, so the functions see plain C text. The tables pair real
 * keywords and labels with near misses such as "gif" and "std::x".
 */
#include "diagnostics/scan/c_words.h"

#include <gtest/gtest.h>

#include <string>

namespace diag {
namespace {

struct Case {
  const char* text;  // the '(' or the label's first byte is marked by '@'
  bool expected;
};

// Each text needs an '@', as erase throws without one. "if @(" becomes "if (" and gives 3, the
// offset of the '('.
std::size_t Mark(std::string* text) {
  const std::size_t at = text->find('@');
  text->erase(at, 1);
  return at;
}

TEST(CWords, StatementKeywordsBeforeAParenthesis) {
  const Case cases[] = {{"if @(", true},        {"while@(", true},     {"\tfor  @(", true},
                        {"switch @(", true},    {"elif @(", false},    {"gif @(", false},
                        {"f(x) @(", false},     {"@(", false},         {"sizeof @(", false},
                        {"x = if_ok @(", false}};
  for (const Case& c : cases) {
    std::string text = c.text;
    const std::size_t at = Mark(&text);
    EXPECT_EQ(AfterStatementKeyword(text, at), c.expected) << c.text;
  }
}

TEST(CWords, Labels) {
  const Case cases[] = {{"@out:", true},  {"@case 1:", true}, {"@default:", true},
                        {"@std::x", false}, {"@x = 1;", false}, {"@a ? b : c", false}};
  for (const Case& c : cases) {
    std::string text = c.text;
    const std::size_t at = Mark(&text);
    EXPECT_EQ(IsLabelAt(text, at), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace diag
