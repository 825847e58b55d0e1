/*
 * Runs a table of hint and confidence combinations through both functions, so that the yes-or-no
 * rule and the position chosen by it are checked together.
 */
#include "diagnostics/primary_location.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

TEST(PrimaryLocation, TheFixComesFirstOnlyForAGuessOfMediumOrHighConfidence) {
  // The low-confidence rows expect d.at with a hint and without one: a weak guess counts as little
  // as none.
  const struct {
    DiagnosticKind kind;
    bool has_hint;
    Confidence confidence;
    bool fix_first;
  } cases[] = {
      {DiagnosticKind::kNeverClosed, true, Confidence::kHigh, true},
      {DiagnosticKind::kNeverClosed, true, Confidence::kMedium, true},
      {DiagnosticKind::kUnmatchedCloser, true, Confidence::kMedium, true},
      {DiagnosticKind::kNeverClosed, true, Confidence::kLow, false},
      {DiagnosticKind::kNeverClosed, false, Confidence::kLow, false},
      {DiagnosticKind::kWrongCloser, false, Confidence::kNone, false},
  };
  for (const auto& c : cases) {
    Diagnostic d;
    d.kind = c.kind;
    // The two positions differ, so the offset alone (10 or 40) tells which one came back.
    d.at = Position{10, 2, 3};
    d.has_hint = c.has_hint;
    d.hint = Position{40, 5, 1};
    d.confidence = c.confidence;
    EXPECT_EQ(FixComesFirst(d), c.fix_first) << static_cast<int>(c.confidence);
    EXPECT_EQ(PrimaryLocation(d).offset, c.fix_first ? 40u : 10u);
  }
}

}  // namespace
}  // namespace diag
