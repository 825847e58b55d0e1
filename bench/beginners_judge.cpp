/*
 * Scores the diagnostics of one broken text twice: by the lines they point at, and by what the
 * text becomes once their fix-its are applied. Judge diagnoses the text, holds the findings
 * against the known fix lines, passes the same findings to ApplyAllFixIts, then scans and
 * diagnoses the repaired text afresh. Findings carry offsets into the text they came from, so the
 * two must be passed together.
 */
#include "bench/beginners_judge.h"

#include <algorithm>
#include <optional>

#include "bench/diagnostics_accuracy_score.h"
#include "bench/every_bracket.h"
#include "diagnostics/diagnose.h"
#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"

namespace accuracy {

namespace {

bool OnFixLines(const std::vector<LineRange>& fix_lines, int line) {
  return std::any_of(fix_lines.begin(), fix_lines.end(), [&](const LineRange& r) { return r.Holds(line); });
}

int LineOfOffset(std::string_view text, std::uint32_t offset) {
  const std::size_t end = std::min<std::size_t>(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The line of the bracket a fix-it removes, or of the one it inserts once
// inserted (a new line of its own counts as the line it becomes).
int LineOfFixIt(std::string_view text, const diag::FixIt& fix) {
  // The removed span may begin before the bracket, so the bracket itself is looked up from there.
  if (fix.removes) return LineOfOffset(text, static_cast<std::uint32_t>(text.find(fix.bracket, fix.begin)));
  const std::size_t bracket = fix.text.find(fix.bracket);
  const std::string_view before = std::string_view(fix.text).substr(0, bracket);
  return LineOfOffset(text, fix.begin) + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

}  // namespace

std::string CodeWithoutBlanks(std::string_view text) {
  std::string code;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') code += c;
  }
  return code;
}

// Adds to *left_out without clearing it, so the caller sets it to 0 first. A diagnostic that has
// no fix-it is passed over and not counted.
std::string ApplyAllFixIts(std::string_view text, const std::vector<diag::Diagnostic>& found, int* left_out) {
  std::vector<diag::FixIt> fixes;
  for (const diag::Diagnostic& d : found) {
    if (std::optional<diag::FixIt> fix = diag::FixItFor(d, text)) fixes.push_back(std::move(*fix));
  }
  // From the end of the text back, so that the offsets before stay true;
  // insertions at one place keep the diagnostics' order.
  std::stable_sort(fixes.begin(), fixes.end(),
                   [](const diag::FixIt& a, const diag::FixIt& b) { return a.begin > b.begin; });
  std::string fixed(text);
  auto limit = static_cast<std::uint32_t>(text.size());
  for (const diag::FixIt& fix : fixes) {
    // The text before limit is still untouched. After a fix over 10 to 12, one over 8 to 11 is
    // left out, while one over 8 to 10 or an insertion at 10 still fits.
    if (fix.end > limit) {
      ++*left_out;
      continue;
    }
    fixed.replace(fix.begin, fix.end - fix.begin, fix.text);
    limit = fix.begin;
  }
  return fixed;
}

Verdict Judge(std::string_view text, const std::vector<LineRange>& fix_lines, std::string_view reference_brackets,
              std::string_view reference_code) {
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text);
  Verdict v;
  const std::size_t first = FirstShown(found);
  if (first < found.size()) {
    const diag::Diagnostic& d = found[first];
    v.first_line = diag::PrimaryLocation(d).line;
    v.confidence = d.confidence;
    v.right = OnFixLines(fix_lines, v.first_line);
    if (const std::optional<diag::FixIt> fix = diag::FixItFor(d, text)) {
      v.first_fix = LineOfFixIt(text, *fix) == v.first_line ? FixItPlace::kOnItsLine : FixItPlace::kElsewhere;
    }
  }
  // One diagnostic may serve several ranges, and an empty fix_lines counts as all named.
  v.all_named = std::all_of(fix_lines.begin(), fix_lines.end(), [&](const LineRange& r) {
    return std::any_of(found.begin(), found.end(),
                       [&](const diag::Diagnostic& d) { return r.Holds(diag::PrimaryLocation(d).line); });
  });
  int left_out = 0;
  const std::string fixed = ApplyAllFixIts(text, found, &left_out);
  v.brackets_back = BracketsOf(ScanEveryBracket(fixed)) == reference_brackets;
  v.code_back = !reference_code.empty() && v.brackets_back && CodeWithoutBlanks(fixed) == CodeWithoutBlanks(reference_code);
  // Needs no reference: brackets may balance and still differ from the reference's.
  v.balanced_after = diag::Diagnose(fixed).empty();
  return v;
}

}  // namespace accuracy
