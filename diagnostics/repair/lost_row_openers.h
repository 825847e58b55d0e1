// Where a '}' that does not begin its line lost its '{': the rows of a
// table, one line or several, and lines that close more braces than they
// open (see culprit.h). Part of the search of lost_openers.cpp.
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/repair/culprit_basis.h"

namespace diag {

class LostRowOpeners {
 public:
  explicit LostRowOpeners(const CulpritBasis& basis);

  // The candidates for the '}' that is token i.
  void Add(std::size_t i, std::vector<BraceCandidate>* out) const;

 private:
  void AddLostLongRowOpener(std::size_t i, int row_end, int start, const std::vector<std::size_t>& first_of_line,
                            std::vector<BraceCandidate>* out) const;
  void AddSurplusCloserLine(std::size_t i, const std::vector<std::size_t>& first_of_line,
                            std::vector<BraceCandidate>* out) const;

  const CulpritBasis& b_;
  std::vector<int> last_brace_line_;  // per line (0-based): the last line up to it with a brace of code, or -1
};

}  // namespace diag
