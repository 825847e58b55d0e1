/*
 * Scans short texts, matches their brackets and compares the problems, written out as one string,
 * with the expected ones. The string keeps the order in which the matcher reports, so the order is
 * tested too. Every entry ends with a blank, hence the trailing blanks in the expected strings.
 */
#include "diagnostics/repair/bracket_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/scan/c_scanner.h"

namespace diag {
namespace {

// "kind@offset[/other@offset]" for each problem.
std::string Problems(const std::string& text, const std::vector<Insertion>& insertions = {}) {
  const ScanResult scan = ScanC(text);
  const MatchResult match = MatchBrackets(scan.brackets, insertions);
  auto at = [&](int ref) {
    return std::to_string(IsInsertion(ref) ? insertions[InsertionIndex(ref)].at.offset
                                           : scan.brackets[ref].at.offset);
  };
  std::string out;
  for (const BracketProblem& p : match.problems) {
    // Indexed by the enumerator's value, so the names must stand in the order of
    // BracketProblemKind.
    static const char* const kNames[] = {"unmatched", "wrong", "open"};
    out += std::string(kNames[static_cast<int>(p.kind)]) + "@" + at(p.item);
    // kNone is no index into either list, so it must be ruled out before at() is called.
    if (p.other != BracketProblem::kNone) out += "/" + at(p.other);
    out += ' ';
  }
  return out;
}

struct MatchCase {
  const char* name;
  const char* text;
  const char* problems;
};

class Matching : public testing::TestWithParam<MatchCase> {};

TEST_P(Matching, RecoversAndReportsEveryProblem) { EXPECT_EQ(Problems(GetParam().text), GetParam().problems); }

// In "{ f(a; }" the '}' at 7 reaches past the '(' at 3 to its own '{', and the '(' is reported
// with the '}' that cut it off. In "( { { ) } }" the ')' at 6 may not do the same past the braces,
// so it is unmatched, and the '(' at 0 stays open to the end.
INSTANTIATE_TEST_SUITE_P(
    Recovery, Matching,
    testing::Values(MatchCase{"Balanced", "{ f(a[1]); }", ""},
                    MatchCase{"CloserWithoutOpener", ") x", "unmatched@0 "},
                    MatchCase{"OpenAtEnd", "{ (", "open@0 open@2 "},
                    MatchCase{"OpenerCutOffByOuterCloser", "{ f(a; }", "open@3/7 "},
                    MatchCase{"ParenDoesNotLookPastBrace", "( { { ) } }", "unmatched@6 open@0 "},
                    MatchCase{"ParenLooksPastBraceOpenedInside", "f({1, 2);", "open@2/7 "},
                    MatchCase{"WrongKindTakenAsTypo", "a[1) ;", "wrong@3/1 "},
                    MatchCase{"WrongKindSkippedWhenNextFits", "a[1)] ;", "wrong@3/1 "},
                    MatchCase{"BraceWithoutOpenerInsideParen", "f(}", "unmatched@2 open@1 "}),
    [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST(Matching, InsertionGoesBeforeARealBracketAtItsOffset) {
  Insertion close;
  close.ch = '}';
  close.at.offset = 4;  // before the second '{'
  EXPECT_EQ(Problems("{ a {\n}", {close}), "");
  // Without the insertion the '}' at 6 takes the nearer '{' at 4, which leaves the one at 0 open.
  EXPECT_EQ(Problems("{ a {\n}"), "open@0 ");
}

TEST(Matching, PairsPartners) {
  const ScanResult scan = ScanC("([]){");
  const MatchResult match = MatchBrackets(scan.brackets);
  // Partners are token indexes, not offsets; they coincide here because the text is nothing but
  // brackets.
  EXPECT_EQ(match.partner[0], 3);
  EXPECT_EQ(match.partner[1], 2);
  EXPECT_EQ(match.partner[4], BracketProblem::kNone);
}

}  // namespace
}  // namespace diag
