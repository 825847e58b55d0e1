// The figures of the beginners' part of the accuracy run, summed from the
// verdicts (beginners_judge.h) and printed as tables: per kind of mistake and
// part (dev, held-out), per confidence of the first diagnostic, and the
// check of the first fix-it's line.
#pragma once

#include <string>

#include "bench/beginners_corpus.h"
#include "bench/beginners_judge.h"
#include "bench/diagnostics_accuracy_score.h"

namespace accuracy {

constexpr int kConfidenceLevels = 4;

// The sums of the verdicts of one kind of mistake in one part (or more).
struct VerdictSums {
  Tally right;           // the first diagnostic on a fix line
  Tally high_right;      // the same, of first diagnostics of high confidence
  Tally silent;          // no diagnostic at all
  Tally all_named;       // every edit named by some diagnostic
  Tally brackets_back;   // all fix-its together give the brackets back
  Tally code_back;       // ... and the code
  Tally balanced_after;  // nothing left to diagnose after them
  Tally confidence[kConfidenceLevels];  // right, per confidence of the first diagnostic
  int fix_on_line = 0;   // the first diagnostic's fix-it on the line it is shown at
  int fix_elsewhere = 0; // ... on another line
  int fix_none = 0;      // ... none

  void Add(const Verdict& v);
  void Add(const VerdictSums& o);
};

// The header of the kinds' table, and one row of it.
void PrintVerdictHeader();
void PrintVerdictRow(const std::string& name, Part part, const VerdictSums& sums, bool code_known);

// The right answers per confidence, dev and held-out side by side.
void PrintConfidences(const VerdictSums& dev, const VerdictSums& held_out);

// The first fix-its beside the lines their diagnostics are shown at.
void PrintFixItCheck(const VerdictSums& dev, const VerdictSums& held_out);

}  // namespace accuracy
