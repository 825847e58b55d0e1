/*
 * Checks the streaming pass by comparing it with the slower route through scanner and matcher,
 * which serves as the standard. Problems from either route become one string, so a whole answer is
 * compared at once and a failure shows both sides. A table of chosen texts and a run of random
 * ones go through the same comparison, under several limits. Apart from that, the stack of offsets
 * is tested alone, and the last test checks how the diagnosis behaves on both sides of
 * kManyProblems.
 */
#include "diagnostics/repair/plain_nesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/diagnose.h"
#include "diagnostics/repair/packed_offset_stack.h"

namespace diag {
namespace {

// The stack gives back every entry, across blocks and for any distance.
TEST(PackedOffsetStack, GivesBackWhatWasPushed) {
  std::vector<std::uint32_t> offsets;
  std::uint32_t at = 0;
  const std::uint32_t steps[] = {0, 1, 3, 4, 5, 255, 256, 1u << 16, (1u << 24) + 7, 1u << 30};
  for (int round = 0; round < 40000; ++round) {
    // The remainders are 0, 1, 3, 4, 5, 61, 62, 61, 6 and 33, so ten rounds advance 236 bytes, and
    // the first of each ten pushes the offset before it again.
    at += steps[round % 10] % 97;  // mostly near each other
    offsets.push_back(at);
  }
  // Now the full distances, up to 1 << 30. The total stays near 1.09 billion, so `at` does not
  // wrap and the offsets never fall, like those of openers read in text order.
  for (const std::uint32_t step : steps) offsets.push_back(at += step);
  offsets.push_back(0xFFFFFFFFu);
  PackedOffsetStack stack;
  for (std::size_t k = 0; k < offsets.size(); ++k) stack.Push(offsets[k], static_cast<std::uint8_t>(k % 8));
  EXPECT_EQ(stack.Size(), offsets.size());
  // Two bytes an entry is half of a plain uint32_t array; the 40000 near entries must outweigh the
  // few far ones.
  EXPECT_LT(stack.Bytes(), 2 * offsets.size());
  for (std::size_t k = offsets.size(); k-- > 0;) {
    ASSERT_FALSE(stack.Empty());
    EXPECT_EQ(stack.TopTag(), k % 8);
    ASSERT_EQ(stack.Pop(), offsets[k]) << "entry " << k;
  }
  EXPECT_TRUE(stack.Empty());
  // Emptied, it fills again from the blocks it kept.
  for (std::uint32_t k = 0; k < 70000; ++k) stack.Push(k, 3);
  for (std::uint32_t k = 70000; k-- > 0;) ASSERT_EQ(stack.Pop(), k);
}

// "kind@line:column[/other@line:column]" for each problem, in text order.
std::string Shown(const std::vector<Diagnostic>& found) {
  std::string out;
  for (const Diagnostic& d : found) {
    // Indexed by the value of DiagnosticKind: the names must stay in the order of the enumerators,
    // and a further kind needs a name here.
    static const char* const kNames[] = {"unmatched", "wrong", "open"};
    out += std::string(kNames[static_cast<int>(d.kind)]) + d.bracket + "@" + std::to_string(d.at.line) + ":" +
           std::to_string(d.at.column);
    if (d.has_other) {
      out += "/" + std::string(1, d.other_bracket) + "@" + std::to_string(d.other.line) + ":" +
             std::to_string(d.other.column);
    }
    // The space follows the last problem too, so expected strings end with one.
    out += ' ';
  }
  return out;
}

// The same problems as the scanner's tokens give the matcher.
std::vector<Diagnostic> Reference(const std::string& text) {
  const ScanResult scan = ScanC(text);
  const MatchResult match = MatchBrackets(scan.brackets);
  std::vector<Diagnostic> out;
  // A problem names its brackets by index into scan.brackets; the index kNone means there is no
  // second bracket and must not be looked up.
  for (const BracketProblem& p : match.problems) {
    Diagnostic d;
    d.kind = p.kind == BracketProblemKind::kNeverClosed  ? DiagnosticKind::kNeverClosed
             : p.kind == BracketProblemKind::kWrongCloser ? DiagnosticKind::kWrongCloser
                                                          : DiagnosticKind::kUnmatchedCloser;
    d.at = scan.brackets[static_cast<std::size_t>(p.item)].at;
    d.bracket = scan.brackets[static_cast<std::size_t>(p.item)].ch;
    if (p.other != BracketProblem::kNone) {
      d.has_other = true;
      d.other = scan.brackets[static_cast<std::size_t>(p.other)].at;
      d.other_bracket = scan.brackets[static_cast<std::size_t>(p.other)].ch;
    }
    out.push_back(d);
  }
  // FindPlainNesting answers in order of the problem's own bracket, not of the other one, so the
  // reference has to be sorted the same way.
  std::sort(out.begin(), out.end(), [](const Diagnostic& a, const Diagnostic& b) { return a.at.offset < b.at.offset; });
  return out;
}

// Every limit keeps the reference's first problems and counts them all.
void ExpectAgrees(const std::string& text) {
  const std::vector<Diagnostic> all = Reference(text);
  // Keep 0 stores every problem; the other limits go through the heap and the early popping in
  // Finish. For "f(1;\ng(2;\n" and keep 1, the inner '(' is only counted and the one at 1:2 is
  // returned, with a count of 2.
  for (const std::size_t keep : {0, 1, 2, 5}) {
    const PlainNesting plain = FindPlainNesting(text, keep);
    ASSERT_TRUE(plain.complete) << text;
    EXPECT_EQ(plain.count, all.size()) << text;
    const std::size_t shown = keep == 0 ? all.size() : std::min(keep, all.size());
    EXPECT_EQ(Shown(plain.first), Shown({all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown)}))
        << "keep " << keep << " of:\n"
        << text;
  }
}

struct PlainCase {
  const char* name;
  const char* text;
  const char* problems;  // all of them
};

class PlainNestingCases : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainNestingCases, FindsWhatTheMatcherFinds) {
  const PlainCase& c = GetParam();
  // The written answer fixes the rules themselves; agreement alone would still hold if both routes
  // changed alike.
  EXPECT_EQ(Shown(FindPlainNesting(c.text, 0).first), c.problems);
  ExpectAgrees(c.text);
}

// A wrong closer waits for the next bracket. In "f(a]);" that is ')', which fits the '(', so ']'
// is skipped and reported; in "f(a];" nothing follows, so ']' closes the '(' and is reported as
// wrong. Columns count bytes from 1. The names become test names, so they must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNestingCases,
    testing::Values(
        PlainCase{"balanced", "int f(int a[2]) { return a[0]; }\n", ""},
        PlainCase{"never_closed", "f(1;\ng(2;\n", "open(@1:2 open(@2:2 "},
        PlainCase{"no_opener", "}\nx);\n", "unmatched}@1:1 unmatched)@2:2 "},
        PlainCase{"cut_off_by_a_brace", "{\n  f(a[1;\n}\n", "open(@2:4/}@3:1 open[@2:6/}@3:1 "},
        PlainCase{"typo_taken_as_the_closer", "f(a];\n", "wrong]@1:4/(@1:2 "},
        PlainCase{"wrong_closer_skipped_before_the_right_one", "f(a]);\n", "wrong]@1:4/(@1:2 "},
        PlainCase{"parens_do_not_span_braces", "{ ( }\n)", "open(@1:3/}@1:5 unmatched)@2:1 "},
        PlainCase{"braces_inside_parens", "f((struct s){ 1 ), 2);\n", "open{@1:13/)@1:17 unmatched)@1:21 "},
        PlainCase{"closer_finds_its_kind_beyond_a_barrier", "[ { ] }", "open{@1:3/]@1:5 unmatched}@1:7 "},
        PlainCase{"comments_and_literals", "/* ( */ f(\"(\", ')'); // {\n{", "open{@2:1 "},
        PlainCase{"macro_braces_that_do_not_pair", "#define BEGIN {\n#define END }\nf(;\n", "open(@3:2 "},
        PlainCase{"macro_brackets_left_out_unless_paired", "#define F(x) (x\n#define G(x) ((x)\nF(1;\n", "open(@3:2 "},
        PlainCase{"first_branch_only", "#if A\nif (a) {\n#else\nif (b) {\n#endif\n}\n", ""},
        PlainCase{"if_zero", "#if 0\n(((\n#endif\n]", "unmatched]@4:1 "},
        PlainCase{"directive_brackets", "#if defined(A\n#endif\n", "open(@1:12 "},
        PlainCase{"splices", "f(a, \\\n  b;\n", "open(@1:2 "}),
    [](const testing::TestParamInfo<PlainCase>& info) { return info.param.name; });

// Texts of brackets, quotes, comments, directives and line ends at random.
TEST(PlainNesting, AgreesWithTheMatcherOnRandomTexts) {
  const std::vector<std::string> pieces = {"(", ")", "[", "]", "{", "}", "\n", " ", "x", ";", "f(", "{\n",
                                           "}\n", "\n#define M {\n", "\n#if A\n", "\n#else\n", "\n#endif\n",
                                           "\n#if 0\n", "'('", "\"[\"", "/* { */", "// )\n", "\\\n", "\t"};
  // A fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 random(20261217);
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    for (int k = 0; k < length; ++k) text += pieces[random() % pieces.size()];
    // ExpectAgrees asserts a complete reading, so a text the pass gives up on has to be passed
    // over before it.
    if (!FindPlainNesting(text, 0).complete) continue;
    ExpectAgrees(text);
    // An ASSERT in ExpectAgrees leaves only that function; this stops the rounds at the first text
    // that fails.
    if (HasFailure()) return;
  }
}

TEST(PlainNesting, LeavesLexicalProblemsToTheScanner) {
  for (const char* text : {"( /* never ends", "f(\"never ends\n", "x */ (", "'("}) {
    EXPECT_FALSE(FindPlainNesting(text, 0).complete) << text;
  }
}

// A text with more problems than a forgotten bracket makes is answered by
// its plain nesting: the first problems, and an exact count of the rest.
TEST(PlainNesting, AnswersTextsWithTooManyProblems) {
  std::string text;
  // Each line leaves one '(' open, and <= makes kManyProblems + 1 of them.
  for (std::size_t k = 0; k <= kManyProblems; ++k) text += "f(1;\n";
  DiagnoseOptions first;
  first.max_problems = 3;
  const DiagnoseAnswer answer = DiagnoseFirst(text, first);
  EXPECT_EQ(Shown(answer.problems), "open(@1:2 open(@2:2 open(@3:2 ");
  EXPECT_EQ(answer.left_out, kManyProblems + 1 - 3);
  const std::vector<Diagnostic> every = DiagnoseInFull(text);
  ASSERT_EQ(every.size(), kManyProblems + 1);
  EXPECT_EQ(Shown({every.begin(), every.begin() + 3}), Shown(answer.problems));

  // One problem fewer: the full analysis, with its guess of the fix.
  text.resize(text.size() - 10);
  const DiagnoseAnswer guessed = DiagnoseFirst(text, first);
  ASSERT_FALSE(guessed.problems.empty());
  // The plain nesting sets no hint, so a hint shows that the full analysis answered.
  EXPECT_TRUE(guessed.problems[0].has_hint);
  EXPECT_EQ(guessed.left_out, kManyProblems - 1 - 3);
}

}  // namespace
}  // namespace diag
