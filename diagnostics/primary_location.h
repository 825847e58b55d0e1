// Which place of a diagnostic comes first: the one the user must edit.
//
// When the indentation places the missing bracket with at least medium
// confidence, the problem is shown at that place (the fix goes there) and
// the bracket that lost its partner becomes a note; otherwise the problem is
// shown at the bracket itself. Every formatter and the accuracy harness go
// by this one rule.
#pragma once

#include "diagnostics/diagnostic.h"

namespace diag {

// True when `d` is shown at the place of its fix (d.hint).
bool FixComesFirst(const Diagnostic& d);

// The place a diagnostic is shown at: d.hint when FixComesFirst(d), else d.at.
const Position& PrimaryLocation(const Diagnostic& d);

}  // namespace diag
