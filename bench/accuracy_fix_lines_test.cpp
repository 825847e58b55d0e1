#include "bench/accuracy_fix_lines.h"

#include <gtest/gtest.h>

#include "bench/every_bracket.h"

namespace accuracy {
namespace {

TEST(FixLines, FromTheCodeBeforeToTheCodeAfterTheRun) {
  const struct {
    const char* name;
    const char* text;
    std::size_t bracket;  // index into every_bracket
    LineRange deleted;    // where it must be typed back once deleted
    LineRange extra;      // where it may be taken out if it is one too many
  } cases[] = {
      {"a '}' after a blank line", "int f() {\n  a;\n\n}\n", 3, {2, 4}, {4, 4}},
      {"a ')' of \"))\": either one", "f(g(x)\n  );\n", 3, {1, 2}, {1, 2}},
      {"the last ')' of a line: none after it", "f(g(x))\n", 3, {1, 1}, {1, 1}},
      {"a '}' with another on the next line: both lines", "{\n{\n}\n}\nx;\n", 2, {2, 5}, {3, 4}},
      {"a '}' with code between it and the next", "{\n{\n}\ny;\n}\n", 2, {2, 4}, {3, 3}},
      {"a '{' on the line of its head", "if (a)\n{\n  b;\n}\n", 2, {1, 3}, {2, 2}},
      {"brackets in a comment do not count", "f(x) /* ) */\n;\n", 1, {1, 2}, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const diag::ScanResult scan = ScanEveryBracket(c.text);
    ASSERT_LT(c.bracket, scan.every_bracket.size());
    EXPECT_EQ(DeletedBracketLines(scan, c.text, c.bracket), c.deleted);
    EXPECT_EQ(ExtraBracketLines(scan, c.text, c.bracket), c.extra);
  }
}

}  // namespace
}  // namespace accuracy
