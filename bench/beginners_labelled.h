// The beginners' real bracket mistakes judged against the readers' hand
// labels (beginners_labels.h, beginners_label_score.h), printed as the table
// "real mistakes, labelled": per reader and per part (dev, held-out, the
// harness's split by student), for every labelled program and for the sure
// ones (every reader labelled it and is sure, and their edits stand on the
// same lines). Each row gives the first diagnostic on the lines of the
// label's first edit and on those of any of its edits, how often "high" is
// right, silence, whether the fix-its of all diagnostics together make the
// label's edits (as bracket tokens) and whether the text then balances.
// Printed beside it: how many programs are sure, and how often the readers'
// first edits stand on the same lines.
//
// Labels that do not parse or do not fit their program, and labels of
// programs that are not among `found`, are reported and left out.
#pragma once

#include <string>
#include <vector>

#include "bench/beginners_real_mistakes.h"

namespace accuracy {

// `found` as FindRealMistakes gives it; `labels_path` the labels' file
// (empty, or a file that cannot be read: the table is skipped, saying so).
// With `list_dev_misses`, the dev part's programs whose first diagnostic
// misses the first reader's first edit are listed too (never the held-out
// part's: nothing is tuned on it).
void PrintLabelledMistakes(const std::vector<RealMistake>& found, const std::string& labels_path,
                           bool list_dev_misses = false);

}  // namespace accuracy
