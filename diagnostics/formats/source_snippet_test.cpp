/*
 * Sends whole texts through Diagnose and FormatCompilerStyle and checks the snippets in what comes
 * out. The table and the colour test compare the entire output, so a stray blank or a changed
 * message fails them too. The long-line test checks only the length of the source row and that the
 * place is still in it.
 */
#include "diagnostics/formats/source_snippet.h"

#include <gtest/gtest.h>

#include "diagnostics/formats/compiler_format.h"
#include "diagnostics/diagnose.h"

namespace diag {
namespace {

std::string Terminal(const std::string& text, bool color = false) {
  return FormatCompilerStyle("a.c", text, Diagnose(text), Lang::kEnglish, ColumnUnit::kByte, {color, true});
}

TEST(SourceSnippet, CaretsAndFixItsAsGccPrintsThem) {
  const struct {
    const char* what;
    std::string text;
    std::string shown;
  } cases[] = {
      {"a ')' placed in its line",
       "int f(void) {\n  return g(1;\n}\n",
       "a.c:2:13: error: missing ')' ('(' at 2:11 is never closed)\n"
       "    2 |   return g(1;\n"
       "      |             ^\n"
       "      |             )\n"
       "a.c:3:1: note: expected ')' before this '}'\n"
       "    3 | }\n"
       "      | ^\n"
       "a.c:2:11: note: '(' opened here; the missing ')' is placed where the expression ends (confidence: high)\n"
       "    2 |   return g(1;\n"
       "      |           ^\n"},
      {"a '}' on a line of its own",
       "int f(void) {\n    if (x) {\n        y();\n    return 0;\n}\n",
       "a.c:4:5: error: missing '}' ('{' at 2:12 is never closed)\n"
       "  +++ |+    }\n"
       "    4 |     return 0;\n"
       "      |     ^\n"
       "a.c:2:12: note: '{' opened here; the missing '}' is placed by the indentation (confidence: high)\n"
       "    2 |     if (x) {\n"
       "      |            ^\n"},
      {"an extra closer removed",
       "f(x));\n",
       "a.c:1:5: error: unmatched ')'\n"
       "    1 | f(x));\n"
       "      |     ^\n"
       "      |     -\n"},
      {"tabs and wide characters move the caret as the terminal does",
       "\t/* \xE4\xB8\xAD */ x);\n",
       "a.c:1:13: error: unmatched ')'\n"
       "    1 |         /* \xE4\xB8\xAD */ x);\n"
       "      |                   ^\n"
       "      |                   -\n"},
      {"bytes that are not UTF-8, and control characters, show as hex",
       "/* \xD6\xD0 */\x1B x);\n",
       "a.c:1:12: error: unmatched ')'\n"
       "    1 | /* <d6><d0> */<1b> x);\n"
       "      |                     ^\n"
       "      |                     -\n"},
      {"no fix for a wrong closer", "f(x];\n",
       "a.c:1:4: error: expected ')' to close '(' at 1:2, found ']'\n"
       "    1 | f(x];\n"
       "      |    ^\n"
       "a.c:1:2: note: '(' opened here\n"
       "    1 | f(x];\n"
       "      |  ^\n"},
  };
  // EXPECT lets the remaining rows run after a failure, and `what` tells which row failed.
  for (const auto& c : cases) EXPECT_EQ(Terminal(c.text), c.shown) << c.what;
}

TEST(SourceSnippet, ColoursAreGccsAndTheFirstLineKeepsItsText) {
  // Escapes wrap just the caret and the '-'; the source row and the margins stay plain.
  const std::string shown = Terminal("f(x));\n", true);
  EXPECT_EQ(shown,
            "\33[01m\33[Ka.c:1:5:\33[m\33[K \33[01;31m\33[Kerror:\33[m\33[K unmatched ')'\n"
            "    1 | f(x));\n"
            "      |     \33[01;31m\33[K^\33[m\33[K\n"
            "      |     \33[31m\33[K-\33[m\33[K\n");
}

TEST(SourceSnippet, ALongLineShowsAWindowAroundThePlace) {
  const std::string text = std::string(5000, ' ') + "x);\n";
  const std::string shown = Terminal(text);
  const std::size_t source = shown.find("    1 | ");
  // Without this stop, a missing row would make the subtraction below meaningless.
  ASSERT_NE(source, std::string::npos);
  const std::size_t end = shown.find('\n', source);
  // The margin "    1 | " takes 8 of the 10 extra bytes.
  EXPECT_LE(end - source, kSnippetBytes + 10);
  EXPECT_NE(shown.find("x);", source), std::string::npos);
}

}  // namespace
}  // namespace diag
