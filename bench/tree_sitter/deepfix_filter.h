// Whether tree-sitter's C grammar, used as the filter of candidate repairs,
// would tell the readers' repairs of the DeepFix programs (the hand labels,
// bench/deepfix_labels.tsv) from kestrine's own.
//
// For each labelled program, three texts are parsed: the program as the
// student left it, the program with a reader's edits made (PlaceLabel), and
// the program with the fix-its of all of kestrine's diagnostics applied
// together (ApplyAllFixIts). For each reader and each part (dev, held-out:
// the split by program id) it prints how often each text parses with no
// ERROR or MISSING node, how often kestrine's repair holds the reader's code
// (blanks and line breaks aside), and, where it does not, whose repair the
// parser likes better: fewer recoveries for the reader's, for kestrine's, or
// the same count. Only the dev part's programs are ever named.
#pragma once

#include <string>

namespace accuracy {

struct FilterOptions {
  std::string file;    // the DeepFix CSV or its clone; empty: FindDeepFixFile's defaults
  std::string labels;  // the readers' labels
  bool list_dev = false;  // name the dev programs where the two repairs differ
  bool candidates = true;  // try every place of each one-edit label (candidate_places.h)
};

void RunDeepFixFilter(const FilterOptions& options);

}  // namespace accuracy
