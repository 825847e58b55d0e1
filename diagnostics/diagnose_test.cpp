/*
 * Runs small C texts through Diagnose and compares the rendered problems with the strings listed
 * beside each text. A row travels from a Case in an INSTANTIATE_TEST_SUITE_P table, through
 * GetParam(), into the two TEST_P bodies below. These belong to the shared Diagnosing suite, so
 * they also run over tables that other sources instantiate for it in the same test binary. The
 * plain TESTs at the end cover what a row cannot express: an option switched off, a text built in
 * a loop and a check of one field alone. Tests share no mutable state, so their order does not
 * matter.
 */
#include "diagnostics/diagnose.h"
#include "diagnostics/diagnose_test_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace diag {
namespace {

// The whole list is compared, so a row fails on a missing problem, a surplus one, a different
// order, or a change in position, guessed place or confidence word. An empty expected list asserts
// that the text yields no problem at all.
TEST_P(Diagnosing, FindsTheProblems) { EXPECT_EQ(Render(Diagnose(GetParam().text)), GetParam().expected); }

// A caller that shows the first N problems gets exactly the unlimited
// answer's first N, and learns how many more exist.
TEST_P(Diagnosing, ALimitKeepsTheFirstProblems) {
  // The unlimited answer serves as the reference here instead of the row's expected strings, so
  // this test checks only that the two entry points agree, even while FindsTheProblems fails for
  // the same row.
  const std::vector<std::string> every = Render(Diagnose(GetParam().text));
  // The loop goes one past the number of problems to cover a limit larger than needed. A text
  // without problems still gets one round, with n = 1, which must show nothing and leave nothing
  // out. A limit of 0 is not tried.
  for (std::size_t n = 1; n <= every.size() + 1; ++n) {
    DiagnoseOptions limited;
    limited.max_problems = n;
    const DiagnoseAnswer answer = DiagnoseFirst(GetParam().text, limited);
    // Capping at the list's size keeps the end iterator below in range and the unsigned
    // subtraction from wrapping. With three problems, n = 2 expects the first two and left_out 1,
    // while n = 4 expects all three and left_out 0.
    const std::size_t shown = std::min(n, every.size());
    EXPECT_EQ(Render(answer.problems), std::vector<std::string>(every.begin(), every.begin() + static_cast<std::ptrdiff_t>(shown)))
        << n;
    // The count has to cover the problems beyond the limit, so a search that simply stops at the
    // n-th problem fails here.
    EXPECT_EQ(answer.left_out, every.size() - shown) << n;
  }
}

// The if's block lacks its '}'. By nesting alone, the last line's '}' pairs with the if's '{' and
// main's '{' at 1:16 is left open; by indentation, the if's '{' at 3:12 is the one at fault. Two
// tests rely on this difference, with and without indentation, so moving a line or column here
// changes the expected strings of both.
const char kLostClose[] =
    "int main(void) {\n"
    "    int x = 0;\n"
    "    if (x) {\n"
    "        x++;\n"
    "    return x;\n"
    "}\n";

// One row or more for each kind of problem. The first position is the bracket or token at fault,
// what follows '/' is the bracket it clashed with, and what follows "->" is where the lost one
// belongs. In "  g(1;" the '(' is at 2:4, the '}' at 3:1 cuts it off, and the ')' goes before the
// ';' at 2:6. An unterminated comment or string is reported where it begins, and the '(' inside
// the open comment is not counted. The last row checks text order: its '(' can only be known as
// unclosed at the end of the text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Diagnosing,
    testing::Values(
        Case{"Clean", "int f(void) {\n  return (a[1]);\n}\n", {}},
        Case{"UnmatchedCloser", "int a;\nint b) ;\n", {"2:6 unmatched )"}},
        Case{"WrongCloser", "x = a[1);\n", {"1:8 wrong ) / 1:6 ["}},
        Case{"ParenNeverClosed", "int f(int a;\n", {"1:6 never-closed ( -> 1:12 high"}},
        Case{"ParenCutOffByBrace", "void f() {\n  g(1;\n}\n", {"2:4 never-closed ( / 3:1 } -> 2:6 high"}},
        Case{"UnterminatedComment", "/* x\n(\n", {"1:1 unterminated-comment"}},
        Case{"UnterminatedString", "s = \"ab;\n", {"1:5 unterminated-string"}},
        Case{"UnterminatedChar", "c = 'a;\n", {"1:5 unterminated-char"}},
        Case{"StrayCommentEnd", "a = 1; */\n", {"1:8 stray-end"}},
        Case{"EveryProblemInTextOrder", ")\n/* a */ */\n(\n",
             {"1:1 unmatched )", "2:9 stray-end", "3:1 never-closed ("}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Where a '(' or '[' lost its closer: the end of its statement.
INSTANTIATE_TEST_SUITE_P(
    LostParens, Diagnosing,
    testing::Values(
        Case{"ArgumentListOverLines", "void f(void) {\n  g(a,\n    b;\n}\n", {"2:4 never-closed ( / 4:1 } -> 3:6 medium"}},
        Case{"ParameterListBeforeBody", "int f(int a,\n      int b\n{\n  return a;\n}\n",
             {"1:6 never-closed ( -> 2:12 medium"}},
        Case{"ConditionBeforeBody", "void f(void) {\n  if (a &&\n      (b || c) {\n    g();\n  }\n}\n",
             {"2:6 never-closed ( / 6:1 } -> 3:16 medium"}},
        Case{"CompoundLiteralIsNoBody", "void f(void) {\n  g((struct p){1, 2};\n}\n",
             {"2:4 never-closed ( / 3:1 } -> 2:21 high"}},
        Case{"ConditionCompleteAtItsLineEnd", "void f(void) {\n  if (g(a, b < 7)\n    return;\n}\n",
             {"2:6 never-closed ( / 4:1 } -> 2:18 high"}},
        Case{"ConditionWithoutABracketAtItsLineEnd", "void f(void) {\n  if (!quiet\n    g();\n}\n",
             {"2:6 never-closed ( / 4:1 } -> 2:13 high"}},
        Case{"ConditionGoesOnWithAnOperator",
             "void f(void) {\n  if (ok()\n      && (a || b)\n    g();\n}\n",
             {"2:6 never-closed ( / 5:1 } -> 3:18 medium"}},
        Case{"NextRowOfATable",
             "static const struct opt o[] = {\n"
             "  OPT(0, \"a\", N_(\"first\"),\n"
             "  OPT(0, \"b\", N_(\"second\")),\n"
             "};\n",
             {"2:6 never-closed ( / 4:1 } -> 2:27 high"}},
        Case{"NextRowAfterALineWithoutBrackets",
             "static const struct opt o[] = {\n"
             "  OPT(0, \"a\",\n"
             "    N_(\"first\"), 0,\n"
             "    cb,\n"
             "  OPT(0, \"b\", N_(\"second\")),\n"
             "};\n",
             {"2:6 never-closed ( / 6:1 } -> 4:8 medium"}},
        Case{"InnerCallOfAnArgumentLine",
             "void f(void) {\n"
             "  g(\"%s %s\",\n"
             "    h(a,\n"
             "    h(b));\n"
             "}\n",
             {"2:4 never-closed ( / 5:1 } -> 3:9 medium"}},
        Case{"NextArgumentLinedUpUnderTheFirst",
             "void f(void) {\n"
             "  printf (\"%d %s\", *(int *p,\n"
             "          name);\n"
             "}\n",
             {"2:10 never-closed ( / 4:1 } -> 2:29 high"}},
        Case{"OperandLinedUpUnderTheConditionAfterALineWithoutBrackets",
             "void f(void) {\n"
             "  if (!g (a,\n"
             "          b\n"
             "      && c)\n"
             "    h();\n"
             "}\n",
             {"2:6 never-closed ( / 6:1 } -> 3:12 medium"}},
        Case{"ArgumentsAfterALineEndingWithTheOpener",
             "void f(void) {\n"
             "  log(fmt(\n"
             "  \"text\");\n"
             "}\n",
             {"2:6 never-closed ( / 4:1 } -> 3:10 medium"}},
        Case{"IndexOnItsLineOnly", "int a[ =\n  {1};\n", {"1:6 never-closed ["}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Texts that mislead a scanner which merely counts brackets. Brackets in literals and comments
// must not count, an escaped quote must not end its literal, and a backslash before the line feed
// carries a // comment onto the next line, which hides the '{' there. In the two-byte text, the
// byte 0x5C just before the closing quote equals an ASCII backslash; taken for an escape, it would
// swallow the quote and leave the string unterminated. The last two rows end without a line feed,
// so the final character must still be read.
INSTANTIATE_TEST_SUITE_P(
    Traps, Diagnosing,
    testing::Values(
        Case{"BracketsInLiterals", "char *s = \"({[\";\nchar c = '}';\nchar d = '\\'';\n", {}},
        Case{"BracketsInComments", "/* ) */ int a; // ]\n/* { */\n", {}},
        Case{"EscapedQuotes", "f(\"a\\\"(\", ')');\n", {}},
        Case{"SplicedLineComment", "// (\\\n{\nint a;\n", {}},
        Case{"GbkTrailBytes", "/* \xD5\x5B\xD5\x5D\xB1\x7B\xB1\x7D */ s = \"\xD5\x5C\";\n", {}},
        Case{"Utf8Comment", "/* \xE4\xB8\xAD\xE6\x96\x87 ) */ f();\n", {}},
        Case{"NoFinalLineFeed", "int a[2]", {}},
        Case{"NoFinalLineFeedOpen", "f(", {"1:2 never-closed ("}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Culprits, Diagnosing,
    testing::Values(
        Case{"LostCloseOfIf", kLostClose, {"3:12 never-closed { -> 5:5 high"}},
        Case{"LostCloseBeforeElse",
             "void f(int x) {\n"
             "    if (x) {\n"
             "        g();\n"
             "    else {\n"
             "        h();\n"
             "    }\n"
             "}\n",
             {"2:12 never-closed { -> 4:5 high"}},
        Case{"LostCloseOfLastBlock",
             "void f(int x) {\n"
             "    while (x) {\n"
             "        x--;\n"
             "}\n",
             {"2:15 never-closed { -> 4:1 high"}},
        Case{"LostCloseOfOneLineBlock",
             "void f(int x) {\n"
             "    if (x) { g();\n"
             "    h();\n"
             "}\n",
             {"2:12 never-closed { -> 3:5 high"}},
        Case{"LostCloseMultiLineCondition",
             "void f(int a, int b) {\n"
             "    if (a &&\n"
             "        b) {\n"
             "        g();\n"
             "    h();\n"
             "}\n",
             {"3:12 never-closed { -> 5:5 high"}},
        Case{"LostCloseGnuStyle",
             "void\nf (int x)\n{\n  if (x)\n    {\n      g ();\n  h ();\n}\n",
             {"5:5 never-closed { -> 7:3 high"}},
        Case{"LostCloseInSwitchWithCasesAtItsIndent",
             "void f(int x) {\n"
             "\tswitch (x) {\n"
             "\tcase 1:\n"
             "\t\tif (x) {\n"
             "\t\t\tg();\n"
             "\t\tbreak;\n"
             "\tdefault:\n"
             "\t\tbreak;\n"
             "\t}\n"
             "}\n",
             {"4:10 never-closed { -> 6:3 high"}},
        Case{"LostCloseOfACaseBlockBeforeTheNextLabel",
             "static int f (int o) {\n"
             "  switch (o) {\n"
             "    case 1: {\n"
             "      g(o);\n"
             "      return 1;\n"
             "    case 2: {\n"
             "      return 2;\n"
             "    }\n"
             "    default: return 0;\n"
             "  }\n"
             "}\n",
             {"3:13 never-closed { -> 6:5 high"}},
        Case{"LostCloseBeforeAGotoLabel",
             "int f(int x) {\n"
             "\tif (x) {\n"
             "\t\tg(x);\n"
             "\t\tgoto out;\n"
             "out:\n"
             "\th(x);\n"
             "\treturn x;\n"
             "}\n",
             {"2:9 never-closed { -> 5:1 high"}},
        Case{"LostCloseOfAnEnumBeforeItsSemicolon",
             "enum mode {\n"
             "\tREPLACE,\n"
             "\tADD,\n"
             ";\n"
             "\n"
             "static void f(int argc)\n"
             "{\n"
             "\tg(argc);\n"
             "}\n",
             {"1:11 never-closed { -> 4:1 high"}},
        Case{"DirectivesAtColumnOneDoNotMislead",
             "void f(int x) {\n"
             "    if (x) {\n"
             "#ifdef A\n"
             "        g();\n"
             "#endif\n"
             "        h();\n"
             "    k();\n"
             "}\n",
             {"2:12 never-closed { -> 7:5 high"}},
        Case{"LostOpenOfIf",
             "int f(int x) {\n"
             "    if (x)\n"
             "        x++;\n"
             "        x--;\n"
             "    }\n"
             "    return x;\n"
             "}\n",
             {"5:5 unmatched } -> 2:11 high"}},
        Case{"LostOpenOfABareBlockAfterAGnuIf",
             "int\nf (int x)\n{\n  if (x)\n    {\n      x++;\n    }\n\n  /* Then. */\n\n    int y = x;\n    x += y;\n  }\n  return x;\n}\n",
             {"13:3 unmatched } -> 7:6 high"}},
        Case{"LostOpenOfACaseBlockOnItsOwnLine",
             "int\nf (int x)\n{\n  switch (x)\n    {\n    case 1:\n        int y = x;\n        x += y;\n      }\n      break;\n    }\n  return x;\n}\n",
             {"9:7 unmatched } -> 6:12 high"}},
        Case{"LostOwnLineOpenAfterADirective",
             "int f(int x)\n{\n    if (x)\n    {\n\tif (x > 1)\n#endif\n\t    x++;\n\t}\n    }\n    return x;\n}\n",
             {"8:2 unmatched } -> 6:7 high"}},
        Case{"LostOpenOfARowOverSeveralLines",
             "static const struct fn fns[] = {\n"
             "    {\"abs\",\t1, 1,\n"
             "\t\t\tf_abs},\n"
             "    \"acos\",\t1, 1,\n"
             "\t\t\tf_acos},\n"
             "    {\"add\",\t2, 2,\n"
             "\t\t\tf_add},\n"
             "};\n",
             {"5:10 unmatched } -> 4:5 high"}},
        Case{"LostOpenOfTheFirstLongRow",
             "static const unsigned t[][4] = {\n"
             "   0x00, 0x01,\n"
             "    0x02,\n"
             "    0x03},\n"
             "   {0x10, 0x11,\n"
             "    0x12,\n"
             "    0x13}};\n",
             {"4:9 unmatched } -> 2:4 high"}},
        Case{"LostOpenWhereBracesStandAtTheirBlocksIndentation",
             "static int\nf(int n)\n{\nint t = 0;\nfor (;;)\n\n  int c = n;\n  if (c)\n    {\n    t++;\n    }\n  }\nreturn t;\n}\n",
             {"12:3 unmatched } -> 5:9 high"}},
        Case{"LostCloseWhereBracesStandAtTheirBlocksIndentation",
             "static int\nf(int n)\n{\nint t = 0;\nfor (;;)\n  {\n  switch (n)\n    {\n    case 1:\n    t++;\n\n  }\nreturn t;\n}\n",
             {"8:5 never-closed { -> 11:1 medium"}},
        Case{"LostOpenOfACaseBlockAfterTheBlockBefore",
             "int f(int o) {\n"
             "  switch (o) {\n"
             "    case 1: {\n"
             "      return 1;\n"
             "    }\n"
             "    case 2:\n"
             "      int t = o;\n"
             "      return t;\n"
             "    }\n"
             "  }\n"
             "  return 0;\n"
             "}\n",
             {"9:5 unmatched } -> 6:12 high"}},
        Case{"LostCloseBeforeDirective",
             "void f(int x) {\n"
             "#ifdef A\n"
             "    if (x) {\n"
             "        g();\n"
             "#endif\n"
             "    h();\n"
             "}\n",
             {"3:12 never-closed { -> 4:13 high"}},
        Case{"LostCloseOfInitializerRow",
             "static const struct opt o[] = {\n"
             "    { \"a\", 1 },\n"
             "    { \"b\", 2 ,\n"
             "    { \"c\", 3 },\n"
             "};\n",
             {"3:5 never-closed { -> 3:15 high"}},
        Case{"LostCloseOfARowOverSeveralLines",
             "static const unsigned t[][4] = {\n"
             "   {0x00, 0x01,\n"
             "    0x02, 0x03},\n"
             "   {0x10, 0x11,\n"
             "    0x12, 0x13,\n"
             "   {0x20, 0x21,\n"
             "    0x22, 0x23}};\n",
             {"4:4 never-closed { -> 5:16 medium"}},
        Case{"SurplusBraceInsideATableRow",
             "static const struct err errs[] = {\n"
             "    { PACK(1, 2),\n"
             "        \"one\" },\n"
             "    { PACK(1, {3),\n"
             "        \"three\" },\n"
             "    { PACK(1, 4),\n"
             "        \"four\" },\n"
             "};\n",
             {"4:15 never-closed { extra medium"}},
        Case{"DoubledBrace",
             "void f(int x) {\n"
             "    if (x) { {\n"
             "        g();\n"
             "    }\n"
             "}\n",
             {"2:12 never-closed { extra high"}},
        Case{"DoubledBraceOnTheNextLine",
             "void\nf (int x)\n{\n  if (x)\n    {\n    {\n      g ();\n    }\n}\n",
             {"5:5 never-closed { -> 6:5 medium"}},
        Case{"LostOpenOfTableRow",
             "static const struct opt o[] = {\n"
             "  {\"a\", 1},\n"
             "  \"b\", 2},\n"
             "  {\"c\", 3},\n"
             "};\n",
             {"3:9 unmatched } -> 3:3 high"}},
        Case{"LostCloseBeforeAnIndentedFunctionHeader",
             "    static int\n"
             "f(int x)\n"
             "{\n"
             "    if (x)\n"
             "\treturn 1;\n"
             "    return 0;\n"
             "\n"
             "/* next */\n"
             "    static int\n"
             "g(void)\n"
             "{\n"
             "    return 2;\n"
             "}\n",
             {"3:1 never-closed { -> 9:5 high"}},
        Case{"LostOpenInsideAOneLineInitializer",
             "void f(void) {\n"
             "    struct d t[2] = { { 0 }, 0 } };\n"
             "    g(t);\n"
             "}\n",
             {"2:34 unmatched } -> 2:21 high"}},
        Case{"LostOpenOfATableRowWithBracesInside",
             "static const struct c t[] = {\n"
             "{\"a\", {1, 2}, f},\n"
             "\"b\", {3, 4}, g},\n"
             "{\"c\", {5, 6}, h},\n"
             "};\n",
             {"3:15 unmatched } -> 3:1 medium"}},
        Case{"LostOpenOfAOneLineInitializer",
             "void f(void) {\n"
             "    struct r ref = NULL };\n"
             "    g(&ref);\n"
             "}\n",
             // A '{' right after the function's own doubles it: no sure guess.
             {"2:25 unmatched } -> 2:5 medium"}},
        Case{"LostOpenOfATableRowKeepingItsBlank",
             "static const struct opt o[] = {\n"
             "\t{ \"a\", 1 },\n"
             "\t \"b\", 2 },\n"
             "\t{ \"c\", 3 },\n"
             "};\n",
             {"3:10 unmatched } -> 3:3 high"}},
        Case{"InitializerBracesMayDouble", "int a[2][2] = {{1, 2}, {3, 4}};\n", {}},
        Case{"NoIndentationClue", "{", {"1:1 never-closed { extra low"}},
        Case{"TopLevelStructLostClose",
             "struct a { int x;\n"
             "struct b {\n"
             "    int y;\n"
             "};\n",
             {"1:10 never-closed { -> 2:1 high"}}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The same text as the LostCloseOfIf row, which expects 3:12 and a guess at 5:5. With indentation
// off, the innermost open '{' takes the only '}', so main's '{' remains, and no "->" part may
// appear because no place is guessed.
TEST(Diagnosing, WithoutIndentationGivesThePlainNestingAnswer) {
  DiagnoseOptions plain;
  plain.use_indentation = false;
  EXPECT_EQ(Render(Diagnose(kLostClose, plain)), std::vector<std::string>{"1:16 never-closed {"});
}

// Many rows of two lines each, and one late row that lost its '}': the
// rows after it begin the next row, not a statement of their own.
TEST(Diagnosing, LostCloseOfALateRowInALongTable) {
  std::string text = "static const struct err errs[] = {\n";
  constexpr int kRows = 30;
  // Must stay below kRows, or no row loses its brace and the text balances. At 25, intact rows
  // stand both before and after the broken one.
  constexpr int kLost = 25;
  for (int r = 0; r < kRows; ++r) {
    text += "    { PACK(LIB, 0, R_" + std::to_string(r) + "),\n";
    // Only the " }" is dropped; the comma stays, so the line still looks like one that continues a
    // row.
    text += r == kLost ? "        \"lost\",\n" : "        \"text\" },\n";
  }
  text += "    { 0, NULL }\n};\n";
  const std::vector<Diagnostic> found = Diagnose(text);
  // These two are ASSERTs because the lines after them read found[0] and its hint, which must not
  // happen on an empty list or without a guess.
  ASSERT_FALSE(found.empty());
  ASSERT_TRUE(found[0].has_hint);
  EXPECT_EQ(found[0].hint.line, 2 + 2 * kLost + 1);
}

// By nesting, the '{' of f at 1:15 and of k at 6:15 would be left open, since each function's '}'
// closes the block inside it. The expected answer blames the if and the while instead, which
// requires that the loss in f does not upset the reading of k.
TEST(Diagnosing, TwoLostClosersAreBothFound) {
  const char text[] =
      "void f(int x) {\n"
      "    if (x) {\n"
      "        g();\n"
      "    h();\n"
      "}\n"
      "void k(int x) {\n"
      "    while (x) {\n"
      "        x--;\n"
      "    m();\n"
      "}\n";
  // The parentheses around the vector are needed: the preprocessor does not treat braces as
  // grouping, so the comma between the two strings would otherwise split the macro's argument.
  EXPECT_EQ(Render(Diagnose(text)),
            (std::vector<std::string>{"2:12 never-closed { -> 4:5 high", "7:15 never-closed { -> 9:5 high"}));
}

}  // namespace
}  // namespace diag
