/*
 * Checks the status sentences and the cursor that steps through diagnoses. Hand-built cases start
 * with Make and add a hint or a second bracket, so each sentence depends on known fields alone.
 * Two tests run real source through Diagnose, to see that its findings lead to the expected line
 * and words.
 */
#include "ui/diagnosis_status.h"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/diagnose.h"
#include "ui/diagnosis_cursor.h"

namespace {

using diag::Diagnostic;
using diag::DiagnosticKind;

diag::Position At(int line, int column) { return {0, line, column}; }

// No hint and no second bracket are set, which selects the plainest sentence of a kind.
Diagnostic Make(DiagnosticKind kind, diag::Position at, char bracket) {
  Diagnostic d;
  d.kind = kind;
  d.at = at;
  d.bracket = bracket;
  return d;
}

// The status code looks at `has_hint` alone; the confidence doesn't change the text.
Diagnostic WithHint(Diagnostic d, diag::Position hint) {
  d.has_hint = true;
  d.hint = hint;
  d.confidence = diag::Confidence::kHigh;
  return d;
}

Diagnostic WithOther(Diagnostic d, diag::Position other, char bracket) {
  d.has_other = true;
  d.other = other;
  d.other_bracket = bracket;
  return d;
}

struct StatusCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  Diagnostic diagnosis;
  int fix_line;
  const char* text;
};

const StatusCase kCases[] = {
    {"ForgottenCloseBrace", WithHint(Make(DiagnosticKind::kNeverClosed, At(7, 37), '{'), At(9, 1)), 9,
     "第 9 行可能缺少 '}'（第 7 行的 '{' 没有闭合）"},
    {"ForgottenOpenBrace", WithHint(Make(DiagnosticKind::kUnmatchedCloser, At(12, 1), '}'), At(10, 14)), 10,
     "第 10 行可能缺少 '{'（第 12 行的 '}' 没有配对）"},
    {"ParenCutOffByBrace", WithOther(Make(DiagnosticKind::kNeverClosed, At(2, 4), '('), At(3, 1), '}'), 2,
     "第 2 行的 '(' 没有闭合（第 3 行的 '}' 之前应有 ')'）"},
    {"NeverClosed", Make(DiagnosticKind::kNeverClosed, At(4, 2), '['), 4, "第 4 行的 '[' 始终没有闭合"},
    {"UnmatchedCloser", Make(DiagnosticKind::kUnmatchedCloser, At(2, 6), ')'), 2,
     "第 2 行的 ')' 没有与之配对的开括号"},
    {"WrongCloser", WithOther(Make(DiagnosticKind::kWrongCloser, At(5, 8), ')'), At(3, 6), '['), 5,
     "第 5 行应为 ']' 以闭合第 3 行的 '['，却遇到 ')'"},
    {"UnterminatedComment", Make(DiagnosticKind::kUnterminatedComment, At(6, 1), 0), 6, "第 6 行：注释没有结束"},
    {"StrayCommentEnd", Make(DiagnosticKind::kStrayCommentEnd, At(1, 8), 0), 1, "第 1 行：注释之外的 '*/'"},
};

class DiagnosisStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(DiagnosisStatusTest, NamesTheFixLineAndTheBracket) {
  const StatusCase& c = GetParam();
  EXPECT_EQ(FixLine(c.diagnosis), c.fix_line);
  // With the default arguments there is neither a counter nor a repair, only the sentence itself.
  EXPECT_EQ(DiagnosisStatus(c.diagnosis), c.text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DiagnosisStatusTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DiagnosisStatusTest, CountsWhenThereAreSeveral) {
  const Diagnostic d = Make(DiagnosticKind::kUnmatchedCloser, At(2, 6), ')');
  EXPECT_EQ(DiagnosisStatus(d, 2, 3), "[2/3] 第 2 行的 ')' 没有与之配对的开括号");
}

TEST(DiagnosisStatusTest, ReadsTheDiagnosticsOfARealText) {
  const auto found = diag::Diagnose(
      "int main(void) {\n"
      "    int x = 0;\n"
      "    if (x) {\n"
      "        x++;\n"
      "    return x;\n"
      "}\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(FixLine(found[0]), 5);
  EXPECT_EQ(DiagnosisStatus(found[0]), "第 5 行可能缺少 '}'（第 3 行的 '{' 没有闭合）");
}

TEST(DiagnosisStatusTest, TellsTheKeyThatAppliesTheRepair) {
  const Diagnostic d = WithHint(Make(DiagnosticKind::kNeverClosed, At(7, 37), '{'), At(9, 1));
  // `removes` keeps its default here, which gives the title for inserting; the second repair sets
  // it and gets the one for deleting.
  diag::FixIt insert;
  insert.bracket = '}';
  EXPECT_EQ(DiagnosisStatus(d, 1, 2, &insert), "[1/2] 第 9 行可能缺少 '}'（第 7 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'");
  diag::FixIt remove;
  remove.bracket = ')';
  remove.removes = true;
  EXPECT_EQ(DiagnosisStatus(Make(DiagnosticKind::kUnmatchedCloser, At(2, 6), ')'), 1, 1, &remove),
            "第 2 行的 ')' 没有与之配对的开括号；按 Ctrl+. 删除 ')'");
}

// A bracket one too many is named, and selected, at itself: the line the
// fix takes it out of.
TEST(DiagnosisStatusTest, NamesABracketOneTooManyAtItself) {
  const auto extra = diag::Diagnose(
      "int f(int a) {\n"
      "    if (a) {\n"
      "        g();\n"
      "    }\n"
      "    }\n"
      "    return a;\n"
      "}\n");
  ASSERT_EQ(extra.size(), 1u);
  EXPECT_EQ(FixLine(extra[0]), 5);
  EXPECT_EQ(DiagnosisStatus(extra[0]), "第 5 行的 '}' 没有与之配对的开括号");

  const auto doubled = diag::Diagnose("void f(int x) {\n    if (x) { {\n        g();\n    }\n}\n");
  ASSERT_EQ(doubled.size(), 1u);
  EXPECT_EQ(FixLine(doubled[0]), 2);
  EXPECT_EQ(DiagnosisStatus(doubled[0]), "第 2 行的 '{' 始终没有闭合");
}

TEST(DiagnosisStatusTest, SaysWhereTheCaretIs) { EXPECT_EQ(CaretStatus(12, 3), "第 12 行，第 3 列"); }

TEST(DiagnosisCursorTest, WrapsBothWays) {
  DiagnosisCursor cursor;
  // On an empty list both moves must return early, since a remainder by a size of 0 is undefined.
  cursor.Next();
  cursor.Previous();
  EXPECT_TRUE(cursor.Empty());

  std::vector<Diagnostic> three;
  for (int line : {3, 5, 9}) three.push_back(Make(DiagnosticKind::kUnmatchedCloser, At(line, 1), ')'));
  cursor.Reset(three);
  ASSERT_EQ(cursor.Count(), 3u);
  const int forward[] = {5, 9, 3, 5};
  for (int line : forward) {
    cursor.Next();
    EXPECT_EQ(cursor.Current().at.line, line);
  }
  const int backward[] = {3, 9, 5, 3};
  for (int line : backward) {
    cursor.Previous();
    EXPECT_EQ(cursor.Current().at.line, line);
  }
  cursor.Reset(three);
  EXPECT_EQ(cursor.Index(), 0u);
  cursor.Clear();
  EXPECT_TRUE(cursor.Empty());
}

}  // namespace
