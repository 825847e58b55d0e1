// Where a '(' or '[' that is never closed most likely lost its closer.
//
// A bracket of an expression closes before the statement goes on: before the
// ';' that ends it, before the '{' of the body that follows a statement head
// ("if (a && b {", a function header whose parameter list goes on over
// several lines), or before a closer of the enclosing nesting. So the place
// is the first of these after the opener that is not inside brackets opened
// after it. That is where the user must type, often lines away from the
// opener when an argument list spans several lines.
//
// Confidence: high when a ';' or a body's '{' ends the walk on the opener's
// own line or the next ones; medium when a closer ends it. Openers inside
// directives get no guess, nor a '[' whose walk leaves its line (an index
// rarely spans lines). The walk from each opener is capped (kMaxWalk
// brackets and semicolons), so the work stays linear in the text.
#pragma once

#include <vector>

#include "diagnostics/bracket_matcher.h"
#include "diagnostics/culprit.h"
#include "diagnostics/scan_types.h"

namespace diag {

struct ParenGuess {
  int token = 0;  // the opener never closed (index into ScanResult::brackets)
  Position at;    // the missing closer belongs just before this
  Confidence confidence = Confidence::kMedium;
};

// One guess per '(' or '[' that `match` reports as never closed, where a
// place is found; in token order.
std::vector<ParenGuess> GuessMissingParens(const ScanResult& scan, const MatchResult& match);

}  // namespace diag
