// tree-sitter's C grammar as the filter of candidate places, tried the hard
// way: for each reader's label of one edit (bench/deepfix_labels.tsv), the
// same bracket is typed (or taken out) at every place of the program where
// it can go, and each result is parsed. How many places parse with no ERROR
// or MISSING node, whether the reader's is among them and whether it is the
// only one, per kind of edit and per part (dev, held-out); figures only, no
// program is named.
#pragma once

#include <string>
#include <vector>

#include "bench/beginners_corpus.h"
#include "bench/beginners_labels.h"

namespace accuracy {

class TreeSitterC;

void PrintCandidatePlaces(const std::vector<Submission>& programs, const std::vector<Label>& labels,
                          TreeSitterC* parser);

}  // namespace accuracy
