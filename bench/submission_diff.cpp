#include "bench/submission_diff.h"

#include <algorithm>
#include <utility>

namespace accuracy {

namespace {

// The pairs (i, j) of a longest common subsequence of two sequences of
// lengths n and m, in order; same(i, j) says whether their items are equal.
// kEarliest keeps the latest pairs (backwards from the ends, pairing as soon
// as it can), so the items left over stand as early as they can;
// kLatest the reverse.
template <typename Same>
std::vector<std::pair<std::size_t, std::size_t>> CommonPairs(std::size_t n, std::size_t m, Same same,
                                                             Leaning leaning) {
  const std::size_t width = m + 1;
  std::vector<std::uint32_t> table((n + 1) * width, 0);
  const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t& { return table[i * width + j]; };
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  if (leaning == Leaning::kEarliest) {
    // at(i, j): the longest common subsequence of the first i and j items.
    for (std::size_t i = 1; i <= n; ++i) {
      for (std::size_t j = 1; j <= m; ++j) {
        at(i, j) = same(i - 1, j - 1) ? at(i - 1, j - 1) + 1 : std::max(at(i - 1, j), at(i, j - 1));
      }
    }
    for (std::size_t i = n, j = m; i > 0 && j > 0;) {
      if (same(i - 1, j - 1)) {
        pairs.emplace_back(i - 1, j - 1);
        --i;
        --j;
      } else if (at(i - 1, j) >= at(i, j - 1)) {
        --i;
      } else {
        --j;
      }
    }
    return {pairs.rbegin(), pairs.rend()};
  }
  // at(i, j): the longest common subsequence of the items from i and from j on.
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t j = m; j-- > 0;) {
      at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
  }
  for (std::size_t i = 0, j = 0; i < n && j < m;) {
    if (same(i, j)) {
      pairs.emplace_back(i, j);
      ++i;
      ++j;
    } else if (at(i + 1, j) >= at(i, j + 1)) {
      ++i;
    } else {
      ++j;
    }
  }
  return pairs;
}

}  // namespace

std::vector<BracketEdit> ShortestBracketEdits(std::string_view from, std::string_view to, Leaning leaning) {
  const auto pairs = CommonPairs(
      from.size(), to.size(), [&](std::size_t i, std::size_t j) { return from[i] == to[j]; }, leaning);
  std::vector<BracketEdit> edits;
  std::size_t i = 0;
  std::size_t j = 0;
  // Between two kept pairs: the deletions of `from`, then the insertions of `to`.
  const auto gap = [&](std::size_t to_i, std::size_t to_j) {
    for (; i < to_i; ++i) edits.push_back(BracketEdit{BracketEdit::Op::kDelete, from[i], i, j});
    for (; j < to_j; ++j) edits.push_back(BracketEdit{BracketEdit::Op::kInsert, to[j], i, j});
  };
  for (const auto& [pi, pj] : pairs) {
    gap(pi, pj);
    ++i;
    ++j;
  }
  gap(from.size(), to.size());
  return edits;
}

std::vector<int> PairLines(const std::vector<std::string>& from, const std::vector<std::string>& to) {
  std::vector<std::size_t> from_lines;
  std::vector<std::size_t> to_lines;
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (!from[i].empty()) from_lines.push_back(i);
  }
  for (std::size_t j = 0; j < to.size(); ++j) {
    if (!to[j].empty()) to_lines.push_back(j);
  }
  const auto pairs = CommonPairs(
      from_lines.size(), to_lines.size(),
      [&](std::size_t i, std::size_t j) { return from[from_lines[i]] == to[to_lines[j]]; }, Leaning::kEarliest);
  std::vector<int> paired(to.size(), 0);
  for (const auto& [i, j] : pairs) paired[to_lines[j]] = static_cast<int>(from_lines[i]) + 1;
  return paired;
}

}  // namespace accuracy
