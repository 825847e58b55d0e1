/*
 * Keeps the minimum widths in a segment tree laid out in one array: the root is node 1, node i has
 * the children 2i and 2i+1, and the leaves fill the second half. The constructor builds it once,
 * and the queries only read it.
 */
#include "diagnostics/scan/indent_index.h"

#include <algorithm>
#include <cstddef>

namespace diag {

IndentIndex::IndentIndex(const std::vector<int>& widths) : size_(static_cast<int>(widths.size())) {
  std::size_t leaves = 1;
  while (leaves < widths.size()) leaves *= 2;
  // Leaves without a line keep kSkip: three widths get four leaves in an array of eight.
  min_.assign(2 * leaves, kSkip);
  std::copy(widths.begin(), widths.end(), min_.begin() + static_cast<std::ptrdiff_t>(leaves));
  // Runs downward so that both children are ready before their parent.
  for (std::size_t i = leaves - 1; i >= 1; --i) min_[i] = std::min(min_[2 * i], min_[2 * i + 1]);
}

// Descends only into subtrees that reach past `from` and hold a small enough
// width, so the depth is the tree's height and the work O(log n).
int IndentIndex::Next(int node, int lo, int hi, int from, int width) const {
  if (hi < from || min_[static_cast<std::size_t>(node)] > width) return -1;
  if (lo == hi) return lo;
  const int mid = (lo + hi) / 2;
  const int left = Next(2 * node, lo, mid, from, width);
  return left >= 0 ? left : Next(2 * node + 1, mid + 1, hi, from, width);
}

int IndentIndex::Prev(int node, int lo, int hi, int to, int width) const {
  if (lo > to || min_[static_cast<std::size_t>(node)] > width) return -1;
  if (lo == hi) return lo;
  const int mid = (lo + hi) / 2;
  // The right half goes first, as the nearest earlier line is the last one that fits.
  const int right = Prev(2 * node + 1, mid + 1, hi, to, width);
  return right >= 0 ? right : Prev(2 * node, lo, mid, to, width);
}

int IndentIndex::NextAtMost(int line, int width) const {
  if (size_ == 0 || line + 1 >= size_) return -1;
  const int leaves = static_cast<int>(min_.size() / 2);
  const int found = Next(1, 0, leaves - 1, line + 1, width);
  // Rejects a padding leaf, which only a width of kSkip could reach.
  return found < size_ ? found : -1;
}

int IndentIndex::PrevAtMost(int line, int width) const {
  if (size_ == 0 || line <= 0) return -1;
  const int leaves = static_cast<int>(min_.size() / 2);
  return Prev(1, 0, leaves - 1, std::min(line, size_) - 1, width);
}

}  // namespace diag
