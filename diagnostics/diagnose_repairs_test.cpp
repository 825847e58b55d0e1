#include "diagnostics/diagnose_test_table.h"

#include <optional>
#include <string_view>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"

namespace diag {
namespace {

// What the message of a problem names is what its fix-it does: the fix-it
// begins on the line the problem is shown at, for every problem of every
// table (of this file and the others that instantiate Diagnosing).
TEST_P(Diagnosing, TheFixItIsOnTheLineTheProblemIsShownAt) {
  const std::string_view text = GetParam().text;
  for (const Diagnostic& d : Diagnose(text)) {
    const std::optional<FixIt> fix = FixItFor(d, text);
    if (!fix) continue;
    EXPECT_TRUE(FixItOnShownLine(d, *fix, text))
        << Render({d}).front() << ": fix-it at byte " << fix->begin << ", shown at line " << PrimaryLocation(d).line;
    EXPECT_EQ(fix->removes, d.one_too_many || (d.kind == DiagnosticKind::kUnmatchedCloser && !d.has_hint) ||
                                d.kind == DiagnosticKind::kStrayCommentEnd)
        << Render({d}).front();
  }
}

// Which repair a problem gets, and so where it is shown: a bracket put back
// where the guess places it (the line the fix-it inserts on), or a bracket
// one too many (" extra"), shown at itself and taken out.
INSTANTIATE_TEST_SUITE_P(
    Repairs, Diagnosing,
    testing::Values(
        // No code between the place of its '{' and the '}': the '}' is extra.
        Case{"ExtraCloseAfterABlock",
             "int f(int a) {\n"
             "    if (a) {\n"
             "        g();\n"
             "    }\n"
             "    }\n"
             "    return a;\n"
             "}\n",
             {"5:5 unmatched } extra high"}},
        // A block statement may follow any statement: lines deeper than
        // the statement before are a block that lost its '{'.
        Case{"LostOpenOfABlockStatement",
             "void f(int a) {\n"
             "    a++;\n"
             "\n"
             "        int t = a;\n"
             "        g(t);\n"
             "    }\n"
             "    h(a);\n"
             "}\n",
             {"6:5 unmatched } -> 2:9 high"}},
        // The '}' goes on a line of its own right after the block's code,
        // above the blank line: that line is named.
        Case{"LostCloseAboveABlankLine",
             "int f(void)\n"
             "{\n"
             "    if (a) {\n"
             "        x();\n"
             "\n"
             "    return 0;\n"
             "}\n",
             {"3:12 never-closed { -> 5:1 high"}},
        Case{"LostCloseOnTheBlankLineItLeft",
             "int f(void)\n"
             "{\n"
             "    if (a) {\n"
             "        x();\n"
             "    \n"
             "    return 0;\n"
             "}\n",
             {"3:12 never-closed { -> 5:5 high"}}),
    CaseName);

// A ')' without an opener: the code before it places the lost '(' (shown
// there, and typed back there), or shows the ')' one too many (" extra",
// taken out); with nothing to go on, it is taken out.
INSTANTIATE_TEST_SUITE_P(
    LostOpeningParens, Diagnosing,
    testing::Values(
        // Right after a statement head's keyword.
        Case{"AfterIf", "int f(int a) {\n    if a > 0) {\n        a--;\n    }\n    return a;\n}\n",
             {"2:13 unmatched ) -> 2:8 high"}},
        Case{"AfterElseIf", "int f(int a) {\n    if (a) {\n        a--;\n    } else if a > 0)\n        a++;\n    return a;\n}\n",
             {"4:20 unmatched ) -> 4:15 high"}},
        Case{"AfterForOverItsSemicolons", "void f(int n) {\n    int i;\n    for i = 0; i < n; i++)\n        g(i);\n}\n",
             {"3:26 unmatched ) -> 3:9 high"}},
        Case{"AfterAKeywordFusedWithTheCondition", "void f(int n) {\n    whilen > 0) {\n        n--;\n    }\n}\n",
             {"2:15 unmatched ) -> 2:10 medium"}},
        Case{"AfterAHeadThatGoesOnOverLines",
             "void f(int a, int b) {\n    if a > 0 &&\n        b > 0) {\n        g();\n    }\n}\n",
             {"3:14 unmatched ) -> 2:8 high"}},
        // Right after a name whose arguments follow.
        Case{"ACallBeforeALiteral", "int main(void) {\n    printf\"%d\\n\", 1);\n    return 0;\n}\n",
             {"2:20 unmatched ) -> 2:11 high"}},
        Case{"ACallAfterAHeadAndItsCondition", "void f(int a) {\n    if (a) puts\"a\");\n}\n",
             {"2:19 unmatched ) -> 2:16 high"}},
        Case{"ACallBeforeAName", "void f(char *s, FILE *in) {\n    fgets s, 80, in);\n}\n",
             {"2:20 unmatched ) -> 2:11 medium"}},
        Case{"AFunctionsHeader", "int main) {\n    return 0;\n}\n", {"1:9 unmatched ) -> 1:9 high"}},
        Case{"ADeclaratorBeforeItsParameters", "void f int n) {\n    g(n);\n}\n", {"1:13 unmatched ) -> 1:8 medium"}},
        Case{"ADeclaratorFusedWithItsParametersType", "int max(int a, int b);\nint minint a, int b);\n",
             {"2:20 unmatched ) -> 2:8 medium"}},
        Case{"ANameTheTextCallsElsewhere",
             "int main(void) {\n    int c = getchar();\n    c = getchar);\n    return c;\n}\n",
             {"3:16 unmatched ) -> 3:16 medium"}},
        Case{"ANameFusedWithItsArgument",
             "int main(void) {\n    putchar('a');\n    putcharc);\n    return 0;\n}\n",
             {"3:13 unmatched ) -> 3:12 medium"}},
        // Before the operand whose ')' closed the head too early.
        Case{"TheOperandAHeadsParenthesisClosed",
             "void f(void) {\n    int c;\n    while (c = getchar()) != EOF) {\n        g(c);\n    }\n}\n",
             {"3:33 unmatched ) -> 3:12 medium"}},
        // A whole condition: the operand the code shows without its '('.
        Case{"TheOperandWithoutParenthesesBesideOnesWithThem",
             "void f(int a, int b) {\n    if ((a > 0) && b < 1)) {\n        g();\n    }\n}\n",
             {"2:26 unmatched ) -> 2:20 medium"}},
        Case{"TheOperandsAfterAChangeOfOperator",
             "void f(int a, int b, int c) {\n    if ((a < b) || (a > c) && (b > c))) {\n        g();\n    }\n}\n",
             {"2:39 unmatched ) -> 2:20 medium"}},
        // ... or the ')' is one too many.
        Case{"AWholeCondition", "void f(int a) {\n    if (a > 0)) {\n        g();\n    }\n}\n",
             {"2:15 unmatched ) extra medium"}},
        Case{"AWholeConditionOfOperandsAlike", "void f(int i, int j) {\n    while (i != 1 && j != 2)) {\n        i++;\n    }\n}\n",
             {"2:29 unmatched ) extra medium"}},
        Case{"AWholeConditionWhoseLastOperandHasItsParentheses",
             "void f(int a, int b) {\n    if ((a > 0) || (b > 0))) {\n        g();\n    }\n}\n",
             {"2:28 unmatched ) extra medium"}},
        // Nothing to go on: taken out.
        Case{"NothingShowsWhere", "void f(int a, int b) {\n    a = a + b);\n}\n", {"2:14 unmatched )"}}),
    CaseName);

}  // namespace
}  // namespace diag
