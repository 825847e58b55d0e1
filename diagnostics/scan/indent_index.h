// Answers "which is the next (or previous) line, among those that count,
// indented no deeper than N?" in logarithmic time, so that the culprit
// search stays near-linear however deeply a file nests.
//
// Lines are numbered from 0 here; a line that does not count is given the
// width kSkip and never found.
#pragma once

#include <vector>

namespace diag {

class IndentIndex {
 public:
  static constexpr int kSkip = 0x7fffffff;

  explicit IndentIndex(const std::vector<int>& widths);

  // The first line after `line` whose width is <= `width`, or -1.
  int NextAtMost(int line, int width) const;
  // The last line before `line` whose width is <= `width`, or -1.
  int PrevAtMost(int line, int width) const;

 private:
  int Next(int node, int lo, int hi, int from, int width) const;
  int Prev(int node, int lo, int hi, int to, int width) const;

  int size_;
  std::vector<int> min_;  // segment tree of minimum widths
};

}  // namespace diag
