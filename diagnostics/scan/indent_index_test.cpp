/*
 * Checks both searches of IndentIndex against small lists of widths worked out by hand. The
 * queries cover nearest matches on either side, lines that do not count, an empty index and a line
 * past the end.
 */
#include "diagnostics/scan/indent_index.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

constexpr int S = IndentIndex::kSkip;

struct Query {
  int line;
  int width;
  int next;
  int prev;
};

TEST(IndentIndex, FindsNearestLinesNoDeeperThanAWidth) {
  const IndentIndex index({0, 4, 8, S, 8, 4, 0});
  const Query queries[] = {
      {0, 0, 6, -1}, {0, 4, 1, -1}, {2, 4, 5, 1}, {2, 8, 4, 1},
      {4, 3, 6, 0},  {6, 8, -1, 5}, {3, 8, 4, 2}, {1, 100, 2, 0},
  };
  for (const Query& q : queries) {
    EXPECT_EQ(index.NextAtMost(q.line, q.width), q.next) << q.line << "," << q.width;
    EXPECT_EQ(index.PrevAtMost(q.line, q.width), q.prev) << q.line << "," << q.width;
  }
}

TEST(IndentIndex, SkippedLinesAreNeverFound) {
  const IndentIndex index({S, S, S});
  // S - 1 is the largest width that still excludes skipped lines.
  EXPECT_EQ(index.NextAtMost(0, S - 1), -1);
  EXPECT_EQ(index.PrevAtMost(2, S - 1), -1);
}

TEST(IndentIndex, EmptyAndOutOfRange) {
  const IndentIndex empty({});
  EXPECT_EQ(empty.NextAtMost(0, 10), -1);
  EXPECT_EQ(empty.PrevAtMost(0, 10), -1);
  const IndentIndex one({0});
  EXPECT_EQ(one.NextAtMost(0, 10), -1);
  EXPECT_EQ(one.PrevAtMost(5, 10), 0);
}

}  // namespace
}  // namespace diag
