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
    EXPECT_EQ(fix->removes, d.one_too_many || (d.kind == DiagnosticKind::kUnmatchedCloser && !d.has_hint))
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

}  // namespace
}  // namespace diag
