// Where a '(' or '[' that is never closed most likely lost its closer.
// (Where a ')' without an opener lost its '(' is lost_paren_openers.h's.)
//
// A bracket of an expression closes before the statement goes on: before the
// ';' that ends it, before the '{' of the body that follows a statement head
// ("if (a && b {", a function header whose parameter list goes on over
// several lines), or before a closer of the enclosing nesting; at the end of
// a line where an if/for/while/switch condition is complete (no operator
// ends the line or begins the next: "if (!quiet" then the statement), or
// after which the code comes back to the opener's indentation (the next row
// of a table: arguments that went on would stand deeper). Brackets opened
// after the opener tell too: when a line leaves some open and the next line
// comes back to its own indentation, or lines up just past a bracket further
// out (the next argument under the first), they lost their closers on that
// line. So the place is the first of these after the opener. That is where
// the user must type, often lines away from the opener when an argument list
// spans lines.
//
// Confidence: high when a statement end on the opener's own line stops the
// walk; medium when the place is on a later line (a closer deleted inside a
// statement over several lines often belongs to an earlier line), or a
// closer stops the walk. Openers inside directives get no guess, nor a '['
// whose walk leaves its line (an index rarely spans lines). The walk from
// each opener is capped (kMaxWalk brackets, semicolons and lines), so the
// work stays linear.
#pragma once

#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/repair/culprit.h"
#include "diagnostics/scan/scan_types.h"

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
