/*
 * Checks the bracket edit scripts and the line pairing against tables of small cases. Scripts are
 * turned into short strings first, so that a row can state its whole expected result and a failure
 * prints readably. Each bracket row runs with both leanings: equal columns mean that the two walks
 * agree on the edits.
 */
#include "bench/submission_diff.h"

#include <gtest/gtest.h>

namespace accuracy {
namespace {

// "-]@1" deletes from[1], "+)@2" inserts to[2].
std::string Written(const std::vector<BracketEdit>& edits) {
  std::string out;
  for (const BracketEdit& e : edits) {
    if (!out.empty()) out += ' ';
    out += e.op == BracketEdit::Op::kDelete ? '-' : '+';
    out += e.bracket;
    // Each index counts in its own sequence: in "-]@1 +)@1" the first 1 is a place in `from`, the
    // second a place in `to`.
    out += '@' + std::to_string(e.op == BracketEdit::Op::kDelete ? e.from_index : e.to_index);
  }
  return out;
}

TEST(ShortestBracketEdits, LeanEarliestOrLatest) {
  // For "{()}" to "{()}}", the earliest walk starts at the ends and pairs the last '}' with to[4],
  // which leaves to[3] as the insertion; the latest walk starts at the front, pairs to[3] and
  // leaves to[4].
  const struct {
    const char* name;
    const char* from;
    const char* to;
    const char* earliest;
    const char* latest;
  } cases[] = {
      {"the same brackets", "{()}", "{()}", "", ""},
      {"a '}' added after another", "{()}", "{()}}", "+}@3", "+}@4"},
      {"one of two '(' taken out", "(()", "()", "-(@0", "-(@1"},
      {"a ']' added, one place only", "{[}", "{[]}", "+]@2", "+]@2"},
      {"a wrong closer: one out, one in", "(]", "()", "-]@1 +)@1", "-]@1 +)@1"},
      {"everything new", "", "{}", "+{@0 +}@1", "+{@0 +}@1"},
      {"everything gone", "()", "", "-(@0 -)@1", "-(@0 -)@1"},
      {"two edits far apart", "{(}{)}", "{()}{()}", "+)@2 +(@5", "+)@2 +(@5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Written(ShortestBracketEdits(c.from, c.to, Leaning::kEarliest)), c.earliest);
    EXPECT_EQ(Written(ShortestBracketEdits(c.from, c.to, Leaning::kLatest)), c.latest);
  }
}

TEST(ShortestBracketEdits, IndicesPointIntoBothSequences) {
  // Leaning earliest, the new ')' is the first of "))": before from[2], as to[2].
  const std::vector<BracketEdit> edits = ShortestBracketEdits("{()}", "{())}", Leaning::kEarliest);
  // Stops the test here on a wrong count, since edits[0] must exist for the checks below.
  ASSERT_EQ(edits.size(), 1U);
  EXPECT_EQ(edits[0].op, BracketEdit::Op::kInsert);
  EXPECT_EQ(edits[0].from_index, 2U);
  EXPECT_EQ(edits[0].to_index, 2U);
}

TEST(PairLines, PairsTheLinesThatStayed) {
  const struct {
    const char* name;
    std::vector<std::string> from;
    std::vector<std::string> to;
    // One entry per line of `to`, holding a line number of `from` counted from 1, blank lines
    // included: in the third row "b" gets 3, not 2.
    std::vector<int> paired;
  } cases[] = {
      {"one line changed", {"a", "b", "c"}, {"a", "x", "c"}, {1, 0, 3}},
      {"a line added", {"a", "c"}, {"a", "b", "c"}, {1, 0, 2}},
      {"blank lines pair with nothing", {"a", "", "b"}, {"", "a", "b"}, {0, 1, 3}},
      {"two lines swapped: one of them pairs", {"a", "b"}, {"b", "a"}, {0, 1}},
      {"a repeated line pairs once", {"x"}, {"x", "x"}, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PairLines(c.from, c.to), c.paired);
  }
}

}  // namespace
}  // namespace accuracy
