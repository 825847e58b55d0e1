// What the first diagnostic of a text says, as an editor or a user reading
// the output from the top meets it, and the tallies of right answers.
//
// A diagnostic's first line names the place of the fix when the diagnostics
// have a guess of at least medium confidence (the guess's position), and the
// bracket concerned otherwise; the first diagnostic is the one whose first
// line comes first in the file. Its fix-it, when it has one, should begin on
// that line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/repair/culprit.h"
#include "diagnostics/diagnostic.h"

namespace accuracy {

struct FirstReport {
  int line = 0;  // 0 when the text draws no diagnostic
  diag::Confidence confidence = diag::Confidence::kNone;
  bool has_fix = false;      // it has a fix-it
  bool fix_on_line = false;  // ... that begins on the line it is shown at
};

FirstReport FirstDiagnostic(std::string_view text, bool use_indentation = true);

// The index in `found` of the diagnostic shown first, or found.size() when
// there is none.
std::size_t FirstShown(const std::vector<diag::Diagnostic>& found);

struct Tally {
  int total = 0;
  int right = 0;

  void Add(bool hit) {
    ++total;
    if (hit) ++right;
  }
  void Add(const Tally& other) {
    total += other.total;
    right += other.right;
  }
  std::string Percent() const;  // " 95.3%", or "    - " when empty
};

const char* ConfidenceName(diag::Confidence confidence);  // "high", ... "none"

}  // namespace accuracy
