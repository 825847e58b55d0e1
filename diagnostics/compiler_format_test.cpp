#include "diagnostics/compiler_format.h"

#include <gtest/gtest.h>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

TEST(CompilerFormat, ErrorLinesWithTheirNotes) {
  const char text[] =
      "int main(void) {\n"
      "    if (x) {\n"
      "        x++;\n"
      "    return a[1);\n"
      "}\n";
  EXPECT_EQ(FormatCompilerStyle("src/demo.c", Diagnose(text), Lang::kEnglish),
            "src/demo.c:2:12: error: '{' opened here is never closed\n"
            "src/demo.c:4:5: note: the indentation suggests the missing '}' belongs here (confidence: high)\n"
            "src/demo.c:4:15: error: expected ']' to close '[' at 4:13, found ')'\n"
            "src/demo.c:4:13: note: '[' opened here\n");
}

TEST(CompilerFormat, ChineseMessagesKeepTheKeywords) {
  EXPECT_EQ(FormatCompilerStyle("a.c", Diagnose("x)"), Lang::kChinese),
            "a.c:1:2: error: ')' 没有与之配对的开括号\n");
}

TEST(CompilerFormat, NothingForACleanText) {
  EXPECT_EQ(FormatCompilerStyle("a.c", Diagnose("f(a[1]);"), Lang::kEnglish), "");
}

}  // namespace
}  // namespace diag
