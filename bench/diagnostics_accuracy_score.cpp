#include "bench/diagnostics_accuracy_score.h"

#include <cstdio>
#include <vector>

#include "diagnostics/diagnose.h"
#include "diagnostics/primary_location.h"

namespace accuracy {

FirstReport FirstDiagnostic(std::string_view text, bool use_indentation) {
  diag::DiagnoseOptions options;
  options.use_indentation = use_indentation;
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text, options);
  FirstReport report;
  std::uint32_t first = 0;
  for (const diag::Diagnostic& d : found) {
    const diag::Position& at = diag::PrimaryLocation(d);
    if (report.line == 0 || at.offset < first) {
      first = at.offset;
      report.line = at.line;
      report.confidence = d.confidence;
    }
  }
  return report;
}

std::string Tally::Percent() const {
  if (total == 0) return "    - ";
  char buf[16];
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
