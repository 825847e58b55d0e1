// Pairs the brackets found by the scanner, with recovery, so that one run
// reports every problem and not only the first, by the rules of
// nesting_rules.h. Linear in the brackets.
//
// Assumed brackets ("insertions") may be added to test a guess about a
// missing bracket; they are matched as if they stood in the text just before
// any real bracket at the same offset.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnostics/repair/nesting_rules.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

// A bracket assumed to be missing from the text.
struct Insertion {
  char ch = '}';
  Position at;
};

// Items are named by a reference: i >= 0 is scanned token i, and -1 - k is
// insertion k.
inline bool IsInsertion(int ref) { return ref < 0; }
inline int InsertionIndex(int ref) { return -1 - ref; }
inline int InsertionRef(int index) { return -1 - index; }

struct BracketProblem {
  static constexpr int kNone = 0x7fffffff;
  BracketProblemKind kind = BracketProblemKind::kUnmatchedCloser;
  int item = 0;
  int other = kNone;
};

struct MatchResult {
  std::vector<int> partner;            // per token: its partner's reference, or BracketProblem::kNone
  std::vector<int> insertion_partner;  // per insertion: likewise
  std::vector<BracketProblem> problems;
};

MatchResult MatchBrackets(const std::vector<BracketToken>& tokens,
                          const std::vector<Insertion>& insertions = {});

}  // namespace diag
