// The likely culprit when the braces do not balance, judged by indentation.
//
// In well-indented code a block's closing '}' stands at the indentation of
// the line that opened it, and the block's own lines stand deeper. So:
//  - a '{' whose block returns to (or left of) its opening indentation
//    before any '}' closes it has most likely lost its '}', which belongs
//    just before that line;
//  - a '}' at the start of a line whose '{' is not on the nearest line above
//    it at its indentation has most likely lost its '{', which belongs at the
//    end of that line;
//  - a '{' in a preprocessor directive that the directive itself does not
//    close has most likely lost its '}' at the end of the directive.
// Each such candidate is tried as an assumed bracket; candidates are taken,
// earliest first, as long as they reduce the number of brace problems, and at
// most as many as the braces are out of balance. Only a '{' of a directive is
// judged inside directives, whose lines say nothing about nesting.
#pragma once

#include <cstdint>
#include <vector>

#include "diagnostics/bracket_matcher.h"
#include "diagnostics/scan_types.h"

namespace diag {

enum class Confidence : std::uint8_t {
  kNone,    // not a guess
  kLow,     // no indentation clue: the plain nesting answer
  kMedium,  // indentation points here, but also elsewhere, or not all problems go
  kHigh,    // the only place the indentation points to, and it clears every brace problem
};

struct CulpritGuess {
  std::vector<Insertion> insertions;  // assumed missing braces, in text order
  Confidence confidence = Confidence::kNone;
};

// `text_size` is the size of the scanned text (the end-of-file position).
CulpritGuess GuessMissingBraces(const ScanResult& scan, const MatchResult& base,
                                std::uint32_t text_size);

}  // namespace diag
