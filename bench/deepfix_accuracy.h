// The DeepFix set's part of kestrine-accuracy (deepfix_corpus.h): its
// programs whose brackets the diagnostics find a problem in, judged against
// the readers' hand labels (beginners_labelled.h), in two parts split by
// program id, "dev" and "held-out". It measures; nothing here tunes the
// diagnostics.
#pragma once

#include <string>

namespace accuracy {

struct DeepFixOptions {
  std::string file;    // the CSV file or the clone; empty: FindDeepFixFile's defaults
  std::string labels;  // the readers' labels (beginners_labels.h); empty: none
  bool list_dev_misses = false;
};

void RunDeepFix(const DeepFixOptions& options);

}  // namespace accuracy
