/*
 * Runs the real diagnostics on short programs with known mistakes and checks each part of the
 * verdict. The broken texts of the first test are kTwoFunctions with brackets taken out, so that
 * program serves as the reference for brackets and code. Other tests cover a text without
 * mistakes, a reference of brackets only, the place of the first fix-it, and two fix-its applied
 * at once.
 */
#include "bench/beginners_judge.h"

#include <gtest/gtest.h>

#include "bench/every_bracket.h"
#include "diagnostics/diagnose.h"

namespace accuracy {
namespace {

constexpr const char* kTwoFunctions =
    "int f(int x) {\n"       // 1
    "    if (x) {\n"         // 2
    "        x = g(x);\n"    // 3
    "    }\n"                // 4
    "    return x;\n"        // 5
    "}\n"                    // 6
    "\n"                     // 7
    "int main(void) {\n"     // 8
    "    return f(h(1));\n"  // 9
    "}\n";                   // 10

TEST(BeginnersJudge, VerdictsOnKnownMistakes) {
  const struct {
    const char* name;
    const char* text;
    std::vector<LineRange> fix;
    bool right;
    bool all_named;
    bool code_back;
    bool balanced_after;
  } cases[] = {
      {"a '}' lost", "int f(int x) {\n    if (x) {\n        x = g(x);\n\n    return x;\n}\n\nint main(void) {\n"
                     "    return f(h(1));\n}\n",
       {{3, 5}}, true, true, true, true},
      {"a ')' lost", "int f(int x) {\n    if (x) {\n        x = g(x);\n    }\n    return x;\n}\n\nint main(void) {\n"
                     "    return f(h(1);\n}\n",
       {{9, 9}}, true, true, true, true},
      {"a ')' lost in each function",
       "int f(int x) {\n    if (x {\n        x = g(x);\n    }\n    return x;\n}\n\nint main(void) {\n"
       "    return f(h(1);\n}\n",
       {{2, 2}, {9, 9}}, true, true, true, true},
      {"judged against the wrong lines", "int f(int x) {\n    if (x) {\n        x = g(x);\n    }\n    return x;\n}\n\n"
                                        "int main(void) {\n    return f(h(1);\n}\n",
       {{2, 2}}, false, false, true, true},
  };
  const std::string brackets = BracketsOf(ScanEveryBracket(kTwoFunctions));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Verdict v = Judge(c.text, c.fix, brackets, kTwoFunctions);
    EXPECT_NE(v.first_line, 0);
    EXPECT_EQ(v.right, c.right);
    EXPECT_EQ(v.all_named, c.all_named);
    // Blanks do not count here, so a '}' typed back on another line than the original's still
    // gives the code back.
    EXPECT_EQ(v.code_back, c.code_back);
    EXPECT_TRUE(v.brackets_back);
    EXPECT_EQ(v.balanced_after, c.balanced_after);
    EXPECT_NE(v.first_fix, FixItPlace::kNone);
  }
}

TEST(BeginnersJudge, ASilentTextAndAReferenceOfBracketsOnly) {
  const Verdict silent = Judge(kTwoFunctions, {{1, 1}}, BracketsOf(ScanEveryBracket(kTwoFunctions)), kTwoFunctions);
  EXPECT_EQ(silent.first_line, 0);
  EXPECT_FALSE(silent.right);
  EXPECT_FALSE(silent.all_named);
  // No diagnostic means no fix-it, so the text diagnosed again is the same one and stays silent.
  EXPECT_TRUE(silent.balanced_after);
  EXPECT_EQ(silent.first_fix, FixItPlace::kNone);
  // Without the reference's code, only its brackets are compared.
  const Verdict brackets_only = Judge("int main(void) {\n    return f(1;\n}\n", {{2, 2}}, "(){()}", "");
  // "(){()}" is main's parentheses, its '{', the call's parentheses and the '}', which the repair
  // reaches by closing "f(1".
  EXPECT_TRUE(brackets_only.brackets_back);
  EXPECT_FALSE(brackets_only.code_back);
}

TEST(BeginnersJudge, TheFirstFixItBesideItsLine) {
  const struct {
    const char* name;
    const char* text;
    FixItPlace place;
  } cases[] = {
      // The ')' goes where the diagnostic points.
      {"a ')' lost", "int main(void) {\n    return f(h(1);\n}\n", FixItPlace::kOnItsLine},
      // The missing '}' is typed on a new line before the blank one, and
      // shown there too.
      {"a '}' lost before a blank line",
       "int main() {\n    int i;\n    for (i = 0; i < 3; i++) {\n        f(i);\n\n    return 0;\n}\n",
       FixItPlace::kOnItsLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Judge(c.text, {{1, 100}}, "", "").first_fix, c.place);
  }
}

TEST(BeginnersJudge, AllFixItsTogether) {
  // Two '}' lost in two functions: both fixed at once give back the code.
  const std::string text =
      "int f(int x) {\n    if (x) {\n        x = g(x);\n\n    return x;\n}\n\nint main(void) {\n"
      "    if (x) {\n        f(1);\n\n    return 0;\n}\n";
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text);
  // Stops here unless each function has its own diagnostic, since the checks below are about two
  // fix-its together.
  ASSERT_EQ(found.size(), 2U);
  int left_out = 0;
  const std::string fixed = ApplyAllFixIts(text, found, &left_out);
  // The two insertions lie in different functions and cannot overlap, so neither may be dropped.
  EXPECT_EQ(left_out, 0);
  EXPECT_TRUE(diag::Diagnose(fixed).empty());
  // The empty lines where the braces were lost may remain, so the texts are compared without
  // blanks.
  EXPECT_EQ(CodeWithoutBlanks(fixed),
            CodeWithoutBlanks("int f(int x) {\n    if (x) {\n        x = g(x);\n    }\n    return x;\n}\n\n"
                              "int main(void) {\n    if (x) {\n        f(1);\n    }\n    return 0;\n}\n"));
}

}  // namespace
}  // namespace accuracy
