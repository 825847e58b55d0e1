/*
 * Compares whole outputs of the compiler format, with diagnostics taken from Diagnose on small
 * texts, so a change in the diagnosis or in the wording can also make these tests fail.
 */
#include "diagnostics/formats/compiler_format.h"

#include <gtest/gtest.h>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

// The '{' at 2:12 is never closed, but its error stands at 4:5, where "return" is indented like
// the "if" and the '}' is missing before it. The second error stays at the wrong closer itself,
// with its opener as the note.
TEST(CompilerFormat, ErrorLinesAtTheFixWithTheirNotes) {
  const char text[] =
      "int main(void) {\n"
      "    if (x) {\n"
      "        x++;\n"
      "    return a[1);\n"
      "}\n";
  EXPECT_EQ(FormatCompilerStyle("src/demo.c", text, Diagnose(text), Lang::kEnglish),
            "src/demo.c:4:5: error: missing '}' ('{' at 2:12 is never closed)\n"
            "src/demo.c:2:12: note: '{' opened here; the missing '}' is placed by the indentation (confidence: "
            "high)\n"
            "src/demo.c:4:15: error: expected ']' to close '[' at 4:13, found ')'\n"
            "src/demo.c:4:13: note: '[' opened here\n");
}

// A closer without an opener has nothing to point back to, so no note line follows.
TEST(CompilerFormat, ChineseMessagesKeepTheKeywords) {
  EXPECT_EQ(FormatCompilerStyle("a.c", "x)", Diagnose("x)"), Lang::kChinese),
            "a.c:1:2: error: ')' 没有与之配对的开括号\n");
}

TEST(CompilerFormat, NothingForACleanText) {
  EXPECT_EQ(FormatCompilerStyle("a.c", "f(a[1]);", Diagnose("f(a[1]);"), Lang::kEnglish), "");
}

// By bytes the tab counts 1 and the Chinese character 3, which puts ']' at column 14. On display
// the tab reaches to column 8 and the character takes 2 columns, so ']' is at 20. The position
// inside the message must move along with the one in front.
TEST(CompilerFormat, DisplayColumnsInTheLinesAndTheMessages) {
  const std::string text = "\t/* \xE4\xB8\xAD */ f(]\n";
  EXPECT_EQ(FormatCompilerStyle("a.c", text, Diagnose(text), Lang::kEnglish, ColumnUnit::kByte),
            "a.c:1:14: error: expected ')' to close '(' at 1:13, found ']'\n"
            "a.c:1:13: note: '(' opened here\n");
  EXPECT_EQ(FormatCompilerStyle("a.c", text, Diagnose(text), Lang::kEnglish, ColumnUnit::kDisplay),
            "a.c:1:20: error: expected ')' to close '(' at 1:19, found ']'\n"
            "a.c:1:19: note: '(' opened here\n");
}

}  // namespace
}  // namespace diag
