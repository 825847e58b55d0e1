// The TRACER set's part of kestrine-accuracy (tracer_corpus.h): the programs
// whose brackets the diagnostics find a problem in, judged against the
// student's own repair (the bracket edits between the program and the
// version that compiled, beginners_real_mistakes.h), in two parts split by
// id, "dev" and "held-out". The student's repair is what made the program
// compile, not always what a teacher would type: a `}` typed at the end of
// the file compiles as well as the one at the end of the loop. It measures;
// nothing here tunes the diagnostics.
#pragma once

#include <string>

namespace accuracy {

struct TracerOptions {
  std::string file;  // the CSV file or its folder; empty: FindTracerFile's defaults
  int max_edits = 3;
  bool list_dev_misses = false;
};

void RunTracer(const TracerOptions& options);

}  // namespace accuracy
