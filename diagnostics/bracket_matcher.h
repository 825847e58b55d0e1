// Pairs the brackets found by the scanner, with recovery, so that one run
// reports every problem and not only the first.
//
// Rules, in order, for a closer that does not fit the innermost open bracket:
//  - if an opener of its kind is open further out (for ')' and ']' only up to
//    the innermost '{' that was not itself opened inside parentheses, since
//    parentheses do not span braces), every opener in between is never
//    closed, and the closer closes that opener;
//  - if it is ')' or ']' inside '(' or '[', it is the wrong kind: when the
//    next bracket is the right closer the wrong one is skipped, otherwise it
//    is taken to close the opener (a typo);
//  - otherwise it has no opener and is skipped.
// At the end every opener still open is never closed.
//
// Assumed brackets ("insertions") may be added to test a guess about a
// missing bracket; they are matched as if they stood in the text just before
// any real bracket at the same offset.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnostics/scan_types.h"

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

enum class BracketProblemKind : std::uint8_t {
  kUnmatchedCloser,  // `item` has no opener
  kWrongCloser,      // `item` does not fit the opener `other`
  kNeverClosed,      // opener `item` is cut off by closer `other`, or open at the end (other == kNone)
};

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
