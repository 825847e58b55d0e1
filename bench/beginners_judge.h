// How the diagnostics do on one broken program whose fix is known: where the
// first diagnostic points (as diagnostics_accuracy_score.h reads it), whether
// each mistake is named, and what the fix-its of all the diagnostics,
// applied together as a "fix all" would, make of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bench/accuracy_fix_lines.h"
#include "diagnostics/repair/culprit.h"
#include "diagnostics/diagnostic.h"

namespace accuracy {

// Where the first diagnostic's fix-it stands beside the line the diagnostic
// is shown at: the bracket it removes, or inserts (once inserted, on a line
// of its own if it adds one), should be on that line.
enum class FixItPlace : std::uint8_t { kOnItsLine, kElsewhere, kNone };

struct Verdict {
  int first_line = 0;  // 0: no diagnostic at all
  diag::Confidence confidence = diag::Confidence::kNone;
  bool right = false;           // the first diagnostic is on a fix line of one of the edits
  bool all_named = false;       // every edit has a diagnostic on one of its fix lines
  bool brackets_back = false;   // all fix-its together give the reference's brackets
  bool code_back = false;       // ... and its code, blanks and line breaks aside
  bool balanced_after = false;  // the text after all fix-its draws no diagnostic
  FixItPlace first_fix = FixItPlace::kNone;
};

// The verdict on `text`, whose edits must be undone on `fix_lines` (one
// range per edit). `reference_brackets` are the brackets the repair should
// give back (BracketsOf); `reference_code` the text it should give back, or
// empty when only the brackets are known (code_back is then false).
Verdict Judge(std::string_view text, const std::vector<LineRange>& fix_lines, std::string_view reference_brackets,
              std::string_view reference_code);

// `text` with the fix-its of all of `found` applied together. A fix-it that
// overlaps one applied already is left out; *left_out counts them.
std::string ApplyAllFixIts(std::string_view text, const std::vector<diag::Diagnostic>& found, int* left_out);

// `text` without blanks and line breaks: what two texts must share to hold
// the same code.
std::string CodeWithoutBlanks(std::string_view text);

}  // namespace accuracy
