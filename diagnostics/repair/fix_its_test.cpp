#include "diagnostics/repair/fix_its.h"

#include <gtest/gtest.h>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

// Each text lost or gained one bracket; its first diagnostic's fix-it must
// give back the text it was made from.
TEST(FixIts, TheFirstFixItRestoresTheText) {
  const struct {
    const char* name;
    const char* damaged;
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Diagnostic> found = Diagnose(c.damaged);
    ASSERT_FALSE(found.empty());
    const std::optional<FixIt> fix = FixItFor(found.front(), c.damaged);
    ASSERT_TRUE(fix.has_value());
    EXPECT_EQ(ApplyFixIt(c.damaged, *fix), c.original);
    EXPECT_TRUE(Diagnose(ApplyFixIt(c.damaged, *fix)).empty());
  }
}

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
    ASSERT_FALSE(found.empty());
    EXPECT_FALSE(FixItFor(found.front(), text).has_value());
  }
}

TEST(FixIts, AnUnplacedCloserIsRemoved) {
  Diagnostic d;
  d.kind = DiagnosticKind::kUnmatchedCloser;
  d.bracket = ')';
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
  d.confidence = Confidence::kHigh;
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
  d.hint = Position{23, 2, 9};
  d.confidence = Confidence::kHigh;
  ChooseRepair(&d, text);
  EXPECT_FALSE(d.one_too_many);
  const std::optional<FixIt> fix = FixItFor(d, text);
  ASSERT_TRUE(fix.has_value());
  EXPECT_FALSE(fix->removes);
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
  d.at = Position{40, 3, 1};
  EXPECT_FALSE(FixItFor(d, "short").has_value());
  d.at = Position{1, 1, 2};
  EXPECT_FALSE(FixItFor(d, "ab").has_value());  // not a '}' there
}

}  // namespace
}  // namespace diag
