/*
 * Adds up the verdicts on beginners' mistakes and prints the sums as fixed-width tables on
 * standard output. Single verdicts enter through one Add, and finished sums are merged through the
 * other. The print functions only read the sums, so everything must be added before they are
 * called.
 */
#include "bench/beginners_tables.h"

#include <cstdio>
#include <utility>

namespace accuracy {

void VerdictSums::Add(const Verdict& v) {
  right.Add(v.right);
  // Other confidences are skipped rather than counted as wrong, so this tally has a smaller total
  // of its own, which the row prints in parentheses.
  if (v.confidence == diag::Confidence::kHigh) high_right.Add(v.right);
  silent.Add(v.first_line == 0);
  all_named.Add(v.all_named);
  brackets_back.Add(v.brackets_back);
  code_back.Add(v.code_back);
  balanced_after.Add(v.balanced_after);
  // The enum value is the index, so it must stay below kConfidenceLevels.
  confidence[static_cast<int>(v.confidence)].Add(v.right);
  switch (v.first_fix) {
    case FixItPlace::kOnItsLine: ++fix_on_line; break;
    case FixItPlace::kElsewhere: ++fix_elsewhere; break;
    // A silent verdict has no diagnostic that could carry a fix-it, so it is not counted as one
    // lacking it.
    case FixItPlace::kNone: if (v.first_line != 0) ++fix_none; break;
  }
}

// Must cover each field of the struct: one left out would be missing from merged sums without any
// error.
void VerdictSums::Add(const VerdictSums& o) {
  right.Add(o.right);
  high_right.Add(o.high_right);
  silent.Add(o.silent);
  all_named.Add(o.all_named);
  brackets_back.Add(o.brackets_back);
  code_back.Add(o.code_back);
  balanced_after.Add(o.balanced_after);
  for (int c = 0; c < kConfidenceLevels; ++c) confidence[c].Add(o.confidence[c]);
  fix_on_line += o.fix_on_line;
  fix_elsewhere += o.fix_elsewhere;
  fix_none += o.fix_none;
}

void PrintVerdictHeader() {
  // These widths are matched by hand to the format in PrintVerdictRow; change both together.
  std::printf("  %-24s %-8s %5s  %6s  %13s  %6s  %9s  %8s  %6s  %8s  %7s\n", "mistake", "set", "n", "right",
              "high: right", "silent", "all named", "brackets", "code", "balanced", "fix off");
}

// When `code_known` is false, a six-character dash fills the code column, so the columns after it
// keep their place.
void PrintVerdictRow(const std::string& name, Part part, const VerdictSums& sums, bool code_known) {
  std::printf("  %-24s %-8s %5d  %s  %s (%4d)  %s     %s    %s  %s    %s     %3d\n", name.c_str(), PartName(part),
              sums.right.total, sums.right.Percent().c_str(), sums.high_right.Percent().c_str(),
              sums.high_right.total, sums.silent.Percent().c_str(), sums.all_named.Percent().c_str(),
              sums.brackets_back.Percent().c_str(), code_known ? sums.code_back.Percent().c_str() : "    - ",
              sums.balanced_after.Percent().c_str(), sums.fix_elsewhere);
}

void PrintConfidences(const VerdictSums& dev, const VerdictSums& held_out) {
  std::printf("\n  first diagnostic's confidence   %16s   %16s\n", "dev: n   right", "held-out: n   right");
  // Walks the enum values from 3 down to 0, so they must be contiguous from zero.
  for (int c = kConfidenceLevels - 1; c >= 0; --c) {
    std::printf("  %-30s %9d  %s %14d  %s\n", ConfidenceName(static_cast<diag::Confidence>(c)),
                dev.confidence[c].total, dev.confidence[c].Percent().c_str(), held_out.confidence[c].total,
                held_out.confidence[c].Percent().c_str());
  }
}

void PrintFixItCheck(const VerdictSums& dev, const VerdictSums& held_out) {
  std::printf("\n  the first diagnostic's fix-it on the line it is shown at:\n");
  for (const auto& [part, sums] : {std::pair<Part, const VerdictSums*>{Part::kDev, &dev}, {Part::kHeldOut, &held_out}}) {
    // The total is the sum of the three counters: with 6 on the line, 1 elsewhere and 1 without a
    // fix-it it prints "6 of 8", however many verdicts were silent.
    std::printf("    %-8s %5d of %5d; on another line: %d; no fix-it: %d\n", PartName(part), sums->fix_on_line,
                sums->fix_on_line + sums->fix_elsewhere + sums->fix_none, sums->fix_elsewhere, sums->fix_none);
  }
}

}  // namespace accuracy
