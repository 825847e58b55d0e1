/*
 * Picks one of a diagnostic's two positions; the reference returned points into the argument,
 * which must outlive it.
 */
#include "diagnostics/primary_location.h"

namespace diag {

bool FixComesFirst(const Diagnostic& d) {
  return d.has_hint && (d.confidence == Confidence::kMedium || d.confidence == Confidence::kHigh);
}

const Position& PrimaryLocation(const Diagnostic& d) { return FixComesFirst(d) ? d.hint : d.at; }

}  // namespace diag
