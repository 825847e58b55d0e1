// Where a '}' that begins its line lost its '{', once the indentation has
// named the statement's head it belonged to (lost_openers.cpp finds the
// head): by the shapes of what follows the head. The brace went at the end
// of the head, where its parentheses close; or on a line of its own before
// the body, where the text sets braces so; or after the declarations of an
// old-style definition's parameters, after a case label, at the start of a
// conditional's branch, inside a lone '{' above, or after a block the head
// has already finished. Part of the search of lost_openers.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/repair/culprit_basis.h"

namespace diag {

class LostHeadOpeners {
 public:
  explicit LostHeadOpeners(const CulpritBasis& basis);

  // The '{' of the '}' token `i` lost after the statement head that begins
  // on line `head` (0-based).
  void Add(std::size_t i, int head, std::vector<BraceCandidate>* out) const;

 private:
  Position OwnLinePlace(int body, int head = -1) const;
  void AddInsideLoneBrace(std::size_t i, int head, std::vector<BraceCandidate>* out) const;
  bool AddAfterFinishedHead(const BracketToken& u, int end, std::vector<BraceCandidate>* out) const;
  bool AddAtBranchStart(const BracketToken& u, int head, std::vector<BraceCandidate>* out) const;
  bool AddAfterCaseLabel(const BracketToken& u, int head, std::int64_t partner,
                         std::vector<BraceCandidate>* out) const;
  bool AddAfterOldStyleParameters(const BracketToken& u, int end, std::vector<BraceCandidate>* out) const;

  const CulpritBasis& b_;
  std::vector<int> last_written_;  // per line (0-based): the last line up to it with more than comments, or -1
  bool own_line_braces_;           // the text mostly sets its statements' braces on lines of their own
};

}  // namespace diag
