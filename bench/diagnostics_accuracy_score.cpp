/*
 * Boils the diagnostics of one text down to a report on the one shown first, and formats tallies
 * and confidence names for printing. FirstDiagnostic runs the diagnosis, has FirstShown pick an
 * entry by position, then looks up that entry's fix-it. When nothing is found, the report keeps
 * its defaults.
 */
#include "bench/diagnostics_accuracy_score.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "diagnostics/diagnose.h"
#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"

namespace accuracy {

std::size_t FirstShown(const std::vector<diag::Diagnostic>& found) {
  std::size_t first = found.size();
  for (std::size_t i = 0; i < found.size(); ++i) {
    // found.size() stands for "none yet", so the first entry is taken before found[first] is read.
    // The strict < keeps the earlier entry when offsets are equal.
    if (first == found.size() ||
        diag::PrimaryLocation(found[i]).offset < diag::PrimaryLocation(found[first]).offset) {
      first = i;
    }
  }
  return first;
}

FirstReport FirstDiagnostic(std::string_view text, bool use_indentation) {
  diag::DiagnoseOptions options;
  options.use_indentation = use_indentation;
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text, options);
  FirstReport report;
  const std::size_t first = FirstShown(found);
  if (first < found.size()) {
    report.line = diag::PrimaryLocation(found[first]).line;
    report.confidence = found[first].confidence;
    if (const std::optional<diag::FixIt> fix = diag::FixItFor(found[first], text)) {
      report.has_fix = true;
      report.fix_on_line = diag::FixItOnShownLine(found[first], *fix, text);
    }
  }
  return report;
}

std::string Tally::Percent() const {
  if (total == 0) return "    - ";
  char buf[16];
  // 100.0 forces floating-point division: 2 right of 3 gives " 66.7%", six characters like the
  // empty case.
  std::snprintf(buf, sizeof buf, "%5.1f%%", 100.0 * right / total);
  return buf;
}

const char* ConfidenceName(diag::Confidence confidence) {
  switch (confidence) {
    case diag::Confidence::kHigh: return "high";
    case diag::Confidence::kMedium: return "medium";
    case diag::Confidence::kLow: return "low";
    case diag::Confidence::kNone: return "none";
  }
  return "?";
}

}  // namespace accuracy
