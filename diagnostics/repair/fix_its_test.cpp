/*
 * Checks bracket repairs from end to end, mostly by round trip: a text with a bracket lost or
 * added is diagnosed, the diagnostic is turned into an edit, the edit is applied, and the result
 * must equal the undamaged text byte for byte and leave nothing to diagnose. The later tests fill
 * in a Diagnostic by hand instead, to fix the exact offset, guessed place and confidence that the
 * repair starts from. Such a record has not been through Diagnose, so the tests about choosing
 * between inserting and removing call ChooseRepair themselves before asking for the fix-it.
 * Offsets count bytes from 0, lines and columns from 1.
 */
#include "diagnostics/repair/fix_its.h"

#include <gtest/gtest.h>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

// Each text lost or gained one bracket; its first diagnostic's fix-it must
// give back the text it was made from.
TEST(FixIts, TheFirstFixItRestoresTheText) {
  // Rows that differ only in blanks pin the layout rules. A leftover line of four blanks takes the
  // '}' itself, while an empty line does not match the indentation, so the '}' gets a new line
  // above it. "if (a) " and "if (a)" must both end as "if (a) {", so the blank before the brace is
  // added only where it is missing.
  const struct {
    const char* name;
    // Only the first diagnostic of this text is used, so a row needs damage that one edit repairs.
    const char* damaged;
    // Compared byte for byte: indentation, blank lines and CR LF line ends count as much as the
    // bracket.
    const char* original;
  } cases[] = {
      {"'}' deleted, its indentation left",
       "int f(void)\n{\n    if (a) {\n        x();\n    \n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n"},
      {"'}' line deleted",
       "int f(void)\n{\n    if (a) {\n        x();\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n"},
      {"'}' line deleted before a blank line",
       "int f(void)\n{\n    if (a) {\n        x();\n\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n\n    return 0;\n}\n"},
      {"'}' line deleted, the block's head over two lines",
       "int f(void)\n{\n    for (i = 0;\n         i < n; i++) {\n        x();\n    return 0;\n}\n",
       "int f(void)\n{\n    for (i = 0;\n         i < n; i++) {\n        x();\n    }\n    return 0;\n}\n"},
      {"'}' line deleted, CR LF",
       "int f(void)\r\n{\r\n    if (a) {\r\n        x();\r\n    return 0;\r\n}\r\n",
       "int f(void)\r\n{\r\n    if (a) {\r\n        x();\r\n    }\r\n    return 0;\r\n}\r\n"},
      {"')' deleted", "int f(void)\n{\n    g(h(1);\n    return 0;\n}\n",
       "int f(void)\n{\n    g(h(1));\n    return 0;\n}\n"},
      {"']' deleted", "int f(void)\n{\n    x = a[i;\n    return 0;\n}\n",
       "int f(void)\n{\n    x = a[i];\n    return 0;\n}\n"},
      {"'{' deleted", "int f(void)\n{\n    if (a) \n        x();\n    }\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n"},
      {"'{' and its blank deleted", "int f(void)\n{\n    if (a)\n        x();\n    }\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n"},
      {"extra '{' in a row", "int f(void)\n{\n    if (a) { {\n        x();\n    }\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n"},
      {"extra '}' on its own line", "int f(void)\n{\n    return 0;\n}\n}\nint g;\n",
       "int f(void)\n{\n    return 0;\n}\nint g;\n"},
      {"an extra '}' after the last statement", "int main(void)\n{\n    return 0;}\n}\n",
       "int main(void)\n{\n    return 0;\n}\n"},
      {"a '}' left with a stray character", "int f(void)\n{\n    return 0;\n}\n/}\nint g;\n",
       "int f(void)\n{\n    return 0;\n}\n/\nint g;\n"},
      {"a '{' left at the end", "int f(void)\n{\n    return 0;\n}\n{\n", "int f(void)\n{\n    return 0;\n}\n"},
      {"a comment's end left behind", "int f(void)\n{\n    g();\n    }*/\n", "int f(void)\n{\n    g();\n    }\n"},
  };
  for (const auto& c : cases) {
    // The rows share the assertions below, so the row's name is what tells which text failed.
    SCOPED_TRACE(c.name);
    const std::vector<Diagnostic> found = Diagnose(c.damaged);
    // An ASSERT leaves the whole test, not just this row: front() and *fix below would be
    // undefined on an empty result, and the rows after a failing one are not run.
    ASSERT_FALSE(found.empty());
    const std::optional<FixIt> fix = FixItFor(found.front(), c.damaged);
    ASSERT_TRUE(fix.has_value());
    EXPECT_EQ(ApplyFixIt(c.damaged, *fix), c.original);
    // Checked apart from the text, since it also shows that the original of the row is itself free
    // of diagnostics.
    EXPECT_TRUE(Diagnose(ApplyFixIt(c.damaged, *fix)).empty());
  }
}

// A ')' without an opener: each text lost a '(' or gained a ')'; the fix-its
// of all its diagnostics, applied together, give back the text it was made
// from, which then balances, and each fix-it applied alone balances the
// text at its place (nothing is left to diagnose).
TEST(FixIts, AStrayCommentEndIsTakenOutAndNamedSo) {
  const char* const text = "x = 1; */\n";
  const std::vector<Diagnostic> found = Diagnose(text);
  // The mark is two bytes long but must be reported as a single problem.
  ASSERT_EQ(found.size(), 1u);
  const std::optional<FixIt> fix = FixItFor(found.front(), text);
  ASSERT_TRUE(fix.has_value());
  EXPECT_TRUE(fix->removes);
  // Only bytes 7 and 8 go. The blank at offset 6 stays, which is why the result ends in "; "
  // before the newline.
  EXPECT_EQ(ApplyFixIt(text, *fix), "x = 1; \n");
  EXPECT_TRUE(FixItOnShownLine(found.front(), *fix, text));
  // FixIt::bracket is a single char and holds kCommentEndMark here, so the title has to write out
  // both characters of the mark.
  EXPECT_EQ(FixItTitle(*fix, Lang::kEnglish), "Remove '*/'");
  EXPECT_EQ(FixItTitle(*fix, Lang::kChinese), "删除 '*/'");
}

TEST(FixIts, AParenthesisWithoutOpenerGetsItsOpenerBackOrGoes) {
  // The rows set near twins against each other. "if (a > 0)) {" has a complete condition before
  // the extra ')' and loses that ')', whereas "if ((a > 0) && b < 1)) {" has an operand without
  // parentheses beside one with them and gains a '('. No blank is added with a '(': "ifa > 0)"
  // becomes "if(a > 0)", and "if a > 0)" becomes "if (a > 0)" with the blank it already had.
  const struct {
    const char* name;
    const char* damaged;
    const char* original;
  } cases[] = {
      {"'(' of an if deleted", "void f(int a) {\n    if a > 0) {\n        g();\n    }\n}\n",
       "void f(int a) {\n    if (a > 0) {\n        g();\n    }\n}\n"},
      {"'(' of an if written against it deleted", "void f(int a) {\n    ifa > 0)\n        g();\n}\n",
       "void f(int a) {\n    if(a > 0)\n        g();\n}\n"},
      {"'(' of a for deleted", "void f(int n) {\n    int i;\n    for i = 0; i < n; i++)\n        g(i);\n}\n",
       "void f(int n) {\n    int i;\n    for (i = 0; i < n; i++)\n        g(i);\n}\n"},
      {"'(' of a switch deleted", "void f(int a) {\n    switch a) {\n    case 1:\n        g();\n    }\n}\n",
       "void f(int a) {\n    switch (a) {\n    case 1:\n        g();\n    }\n}\n"},
      {"'(' of a do's while deleted", "void f(int a) {\n    do {\n        a--;\n    } while a > 0);\n}\n",
       "void f(int a) {\n    do {\n        a--;\n    } while (a > 0);\n}\n"},
      {"'(' of a call deleted", "int main(void) {\n    printf\"%d %d\\n\", f(1), 2);\n    return 0;\n}\n",
       "int main(void) {\n    printf(\"%d %d\\n\", f(1), 2);\n    return 0;\n}\n"},
      {"'(' of a call inside a call deleted", "int main(void) {\n    g(1, printf\"x\"));\n    return 0;\n}\n",
       "int main(void) {\n    g(1, printf(\"x\"));\n    return 0;\n}\n"},
      {"'(' of a call in a condition deleted",
       "int main(void) {\n    int n;\n    while (scanf\"%d\", &n) == 1) {\n        g(n);\n    }\n    return 0;\n}\n",
       "int main(void) {\n    int n;\n    while (scanf(\"%d\", &n) == 1) {\n        g(n);\n    }\n    return 0;\n}\n"},
      {"'(' of main deleted", "int main) {\n    return 0;\n}\n", "int main() {\n    return 0;\n}\n"},
      {"'(' of a declarator deleted", "void f int n) {\n    g(n);\n}\n", "void f (int n) {\n    g(n);\n}\n"},
      {"'(' of a prototype fused", "void fchar *s);\nint g;\n", "void f(char *s);\nint g;\n"},
      {"'(' of a call the text makes elsewhere deleted",
       "int main(void) {\n    int c = getchar();\n    while ((c = getchar)) != EOF)\n        g(c);\n    return 0;\n}\n",
       "int main(void) {\n    int c = getchar();\n    while ((c = getchar()) != EOF)\n        g(c);\n    return 0;\n}\n"},
      {"'(' of an operand that the head's ')' closed deleted",
       "void f(void) {\n    int c;\n    while (c = getchar()) != EOF) {\n        g(c);\n    }\n}\n",
       "void f(void) {\n    int c;\n    while ((c = getchar()) != EOF) {\n        g(c);\n    }\n}\n"},
      {"'(' of an operand beside one in parentheses deleted",
       "void f(int a, int b) {\n    if ((a > 0) && b < 1)) {\n        g();\n    }\n}\n",
       "void f(int a, int b) {\n    if ((a > 0) && (b < 1)) {\n        g();\n    }\n}\n"},
      {"')' typed once too often after a condition", "void f(int a) {\n    if (a > 0)) {\n        g();\n    }\n}\n",
       "void f(int a) {\n    if (a > 0) {\n        g();\n    }\n}\n"},
      {"')' typed once too often after a condition of operands alike",
       "void f(int i, int j) {\n    while (i != 1 && j != 2)) {\n        i++;\n    }\n}\n",
       "void f(int i, int j) {\n    while (i != 1 && j != 2) {\n        i++;\n    }\n}\n"},
      {"two '(' deleted in two functions",
       "void f(int a) {\n    if a > 0)\n        g();\n}\nint main(void) {\n    puts\"x\");\n    return 0;\n}\n",
       "void f(int a) {\n    if (a > 0)\n        g();\n}\nint main(void) {\n    puts(\"x\");\n    return 0;\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string damaged = c.damaged;
    const std::vector<Diagnostic> found = Diagnose(damaged);
    ASSERT_FALSE(found.empty());
    std::vector<FixIt> fixes;
    for (const Diagnostic& d : found) {
      const std::optional<FixIt> fix = FixItFor(d, damaged);
      ASSERT_TRUE(fix.has_value());
      // The problem reported is a ')' in each row, but the edit names the bracket it touches: the
      // '(' it puts in, or the ')' it takes out.
      EXPECT_EQ(fix->bracket, fix->removes ? ')' : '(');
      EXPECT_TRUE(FixItOnShownLine(d, *fix, damaged));
      // With two problems in the text, one edit alone leaves the other, so this holds only for a
      // single diagnostic; the row with two deleted '(' is covered by the combined check after the
      // loop.
      if (found.size() == 1) {
        EXPECT_TRUE(Diagnose(ApplyFixIt(damaged, *fix)).empty());
      }
      // Each edit is measured against `damaged`, not against a partly repaired text. They are kept
      // in the order of the diagnostics, and applying them in reverse gives the right text only if
      // that order is the order of their offsets.
      fixes.push_back(*fix);
    }
    // From the end back, so that the offsets before stay true.
    std::string fixed = damaged;
    for (auto fix = fixes.rbegin(); fix != fixes.rend(); ++fix) fixed = ApplyFixIt(fixed, *fix);
    EXPECT_EQ(fixed, c.original);
    EXPECT_TRUE(Diagnose(fixed).empty());
  }
}

// The two losses are of different kinds and in different functions: the '}' of the if block in f,
// and the ')' that closes printf in main.
TEST(FixIts, EveryProblemOfATextGoesWithItsOwnFix) {
  // Two problems; each fix-it, applied alone, leaves only the other.
  const std::string text =
      "int f(const char *s) {\n    for (; *s; s++) {\n        if (*s) {\n            n++;\n    }\n    return n;\n}\n"
      "int main(void) {\n    printf(\"%d\\n\", f(\"x\");\n    return 0;\n}\n";
  const std::vector<Diagnostic> found = Diagnose(text);
  ASSERT_EQ(found.size(), 2u);
  for (const Diagnostic& d : found) {
    const std::optional<FixIt> fix = FixItFor(d, text);
    ASSERT_TRUE(fix.has_value());
    EXPECT_FALSE(fix->removes);
    // Each edit starts again from the damaged text, so 2 - 1 = 1 problem must be left. A count of
    // 2 would mean that the edit repaired nothing or caused a new problem, 0 that it hid the other
    // one.
    EXPECT_EQ(Diagnose(ApplyFixIt(text, *fix)).size(), 1u);
  }
}

TEST(FixIts, NoneWhereNoEditIsKnown) {
  const char* texts[] = {
      "int a = (1];\n",          // a wrong closer: which of the two is wrong is not known
      "/* never closed\n",       // comments and literals are not brackets
      "char *s = \"abc;\n",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::vector<Diagnostic> found = Diagnose(text);
    // Without a diagnostic, a missing fix-it would prove nothing: the problem has to be found and
    // still get no edit.
    ASSERT_FALSE(found.empty());
    EXPECT_FALSE(FixItFor(found.front(), text).has_value());
  }
}

TEST(FixIts, AnUnplacedCloserIsRemoved) {
  Diagnostic d;
  // No guessed place is set and ChooseRepair is not called: for a closer without an opener, the
  // record as it stands is enough to make the fix-it a removal.
  d.kind = DiagnosticKind::kUnmatchedCloser;
  d.bracket = ')';
  // Offset 5 is the second ')' of "f(1);) x", the one after the ';'. Taking out that one byte
  // gives "f(1); x".
  d.at = Position{5, 1, 6};
  const std::optional<FixIt> fix = FixItFor(d, "f(1);) x");
  ASSERT_TRUE(fix.has_value());
  EXPECT_TRUE(fix->removes);
  EXPECT_EQ(ApplyFixIt("f(1);) x", *fix), "f(1); x");
  EXPECT_EQ(FixItTitle(*fix, Lang::kEnglish), "Remove ')'");
  EXPECT_EQ(FixItTitle(*fix, Lang::kChinese), "删除 ')'");
}

// The choice between putting a bracket back and taking one out is made
// once: the record says which, and the fix-it follows it.
TEST(FixIts, ABraceWithNothingToEncloseIsOneTooMany) {
  const std::string text = "void f(void) {\n    a();\n    }\n}\n";
  Diagnostic d;
  d.kind = DiagnosticKind::kUnmatchedCloser;
  d.bracket = '}';
  d.at = Position{28, 3, 5};
  d.has_hint = true;
  d.hint = Position{23, 2, 9};  // after "a();"
  // Even a sure guess gives way when the block would enclose nothing.
  d.confidence = Confidence::kHigh;
  // Changes the record in place, so it has to run before FixItFor, which reads the outcome.
  ChooseRepair(&d, text);
  EXPECT_TRUE(d.one_too_many);
  EXPECT_FALSE(d.has_hint);
  const std::optional<FixIt> fix = FixItFor(d, text);
  ASSERT_TRUE(fix.has_value());
  EXPECT_TRUE(fix->removes);
  EXPECT_TRUE(FixItOnShownLine(d, *fix, text));
  EXPECT_EQ(ApplyFixIt(text, *fix), "void f(void) {\n    a();\n}\n");
}

TEST(FixIts, AGuessBelowAStatementWithABlockToEncloseInserts) {
  // After a ';' and before lines deeper than it: a block statement's '{'.
  const std::string text = "void f(void) {\n    a();\n        b();\n    }\n}\n";
  Diagnostic d;
  d.kind = DiagnosticKind::kUnmatchedCloser;
  d.bracket = '}';
  d.at = Position{41, 4, 5};
  d.has_hint = true;
  // The same place after "a();" as in the test before. What differs is the code "b();" between it
  // and the '}', which gives the block something to enclose.
  d.hint = Position{23, 2, 9};
  d.confidence = Confidence::kHigh;
  ChooseRepair(&d, text);
  EXPECT_FALSE(d.one_too_many);
  const std::optional<FixIt> fix = FixItFor(d, text);
  ASSERT_TRUE(fix.has_value());
  EXPECT_FALSE(fix->removes);
  // The insertion is " {", with its own blank, at offset 23 before the newline, so the brace ends
  // the line of "a();".
  EXPECT_EQ(ApplyFixIt(text, *fix), "void f(void) {\n    a(); {\n        b();\n    }\n}\n");
}

TEST(FixIts, AGuessOfLowConfidenceGetsNoFixItElsewhere) {
  // Shown at the bracket, so a repair at the guess would be on another line.
  Diagnostic d;
  d.kind = DiagnosticKind::kNeverClosed;
  d.bracket = '{';
  d.at = Position{7, 1, 8};
  d.has_hint = true;
  d.hint = Position{18, 3, 1};
  d.confidence = Confidence::kLow;
  EXPECT_FALSE(FixItFor(d, "if (a) {\n  b();\nc();\n").has_value());
}

TEST(FixIts, ADiagnosticOfAnotherTextGetsNone) {
  Diagnostic d;
  d.kind = DiagnosticKind::kUnmatchedCloser;
  d.bracket = '}';
  // Offset 40 lies past the end of the five bytes of "short", so the offset has to be checked
  // against the text's length before the byte there is compared with the bracket.
  d.at = Position{40, 3, 1};
  EXPECT_FALSE(FixItFor(d, "short").has_value());
  d.at = Position{1, 1, 2};
  EXPECT_FALSE(FixItFor(d, "ab").has_value());  // not a '}' there
}

}  // namespace
}  // namespace diag
