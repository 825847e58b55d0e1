// The likely culprit when the braces do not balance, judged by indentation.
//
// In well-indented code a block's closing '}' stands at the indentation of
// the line that opened it, and the block's own lines stand deeper. So:
//  - a '{' whose block returns to (or left of) its opening indentation
//    before any '}' closes it has most likely lost its '}', which belongs
//    just before that line (before the statement whose body begins there,
//    before a directive in between, or at the end of an initializer's row);
//  - a '}' at the start of a line whose '{' is not on the nearest line above
//    it at its indentation has most likely lost its '{', which belongs at the
//    end of that line; a table row or a one-line initializer that closes a
//    brace it never opened has lost its own '{';
//  - the keywords around a '}' name its block: "} else" closes an if's,
//    "} while (c);" a do's; "extern \"C\"" ending a line opens one; and an
//    initializer, which holds no ';', ends before its first one;
//  - two braces in a row of a statement ("if (x) { {") are one too many;
//  - a '{' in a preprocessor directive that the directive itself does not
//    close has most likely lost its '}' at the end of the directive.
// Braces indented like their block's lines (Whitesmiths style) belong to the
// head's block. The candidates are found in lost_closers.cpp and
// lost_openers.cpp (with lost_head_openers.cpp, lost_row_openers.cpp and
// lost_keyword_openers.cpp) over the indexed text of culprit_basis.h.
//
// Each candidate is tried as an assumed bracket. An assumed bracket anywhere
// before the real place also balances (it shifts every pair up to it), so
// they are tried from where the plain nesting answer points, nearest first,
// at most kMaxTrials in a round; each round takes the one that leaves the
// fewest brace problems and, of those, the fewest pairs whose '}' stands at
// another indentation than the line that opened the block. Rounds go on as
// long as they reduce the brace problems, at most as many as the braces are
// out of balance. The work is a bounded number of matching passes, so it
// stays linear in the text.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

enum class Confidence : std::uint8_t {
  kNone,    // not a guess
  kLow,     // no indentation clue: the plain nesting answer
  kMedium,  // indentation points here, but also elsewhere, or not all problems go
  kHigh,    // the only place the indentation points to, nothing against it (guess_confidence.h)
};

struct CulpritGuess {
  std::vector<Insertion> insertions;  // assumed missing braces, in text order
  MatchResult match;                  // the brackets paired with them (when there are any)
  Confidence confidence = Confidence::kNone;
  bool by_statements = false;  // a place the grammar or an idiom named, not the indentation
};

// `text` is the scanned text.
CulpritGuess GuessMissingBraces(const ScanResult& scan, const MatchResult& base, std::string_view text);

}  // namespace diag
