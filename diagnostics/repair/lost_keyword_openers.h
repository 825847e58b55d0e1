// Where a '}' lost its '{', as the keywords of C around it tell: "} else"
// closes an if's block, "} while (c);" a do's, and "extern \"C\"" at the end
// of a line opens a block (see culprit.h). Part of the search of
// lost_openers.cpp.
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/repair/culprit_basis.h"

namespace diag {

class LostKeywordOpeners {
 public:
  explicit LostKeywordOpeners(const CulpritBasis& basis)
      : b_(basis), stretch_left_(2 * static_cast<std::size_t>(basis.text_size) + kStretchAllowance) {}

  // The candidates for the '}' that is token i.
  void Add(std::size_t i, std::vector<BraceCandidate>* out) const {
    AddBeforeElse(i, out);
    AddBeforeDoWhile(i, out);
  }
  // The candidates of the text's linkage specifications, once per text.
  void AddAfterLinkageSpecifications(std::vector<BraceCandidate>* out) const;

 private:
  void AddBeforeElse(std::size_t i, std::vector<BraceCandidate>* out) const;
  void AddBeforeDoWhile(std::size_t i, std::vector<BraceCandidate>* out) const;
  std::size_t LastDoAtLevel(std::size_t from, std::size_t to) const;
  bool IsIfHead(std::size_t k) const;
  bool OpensIfOrElseBlock(std::size_t k) const;
  bool EndsWithLinkage(const LineInfo& line) const;

  static constexpr std::size_t kStretchAllowance = 1 << 16;

  const CulpritBasis& b_;
  // What the reads for "do" may still cover in all: twice the text and a
  // little, so that nested do's keep the search linear.
  mutable std::size_t stretch_left_;
};

}  // namespace diag
