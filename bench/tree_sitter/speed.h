// How fast tree-sitter's C grammar parses real C beside kestrine's
// diag::Diagnose on the same bytes: .c files of the professional corpus
// (scripts/fetch-corpus.sh), the ones nearest 100 KB and the largest, each
// timed on its own (the best of several runs, after one to warm up);
// Diagnose also on the file with a function's '}' taken out, where it has a
// problem to find. Printed beside them: whether tree-sitter's tree of the
// unmodified file holds an error ("err"), and Diagnose's findings ("diag").
// A benchmark: its figures are printed, never checked.
#pragma once

#include <string>

namespace accuracy {

struct SpeedOptions {
  std::string corpus;  // empty: $KESTRINE_CORPUS_DIR, else ~/.cache/kestrine/corpus
  int files = 10;      // files of each group
  double seconds = 0.3;  // the least time spent on each file and each parser
};

void RunSpeed(const SpeedOptions& options);

}  // namespace accuracy
