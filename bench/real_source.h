// Real C for the benchmarks: the .c files of the Debian source packages that
// scripts/fetch-corpus.sh fetches (its MANIFEST, in the corpus folder:
// $KESTRINE_CORPUS_DIR or ~/.cache/kestrine/corpus).
#pragma once

#include <cstddef>
#include <string>

// The first `size` bytes of the corpus' .c files, taken a file of each code
// base in turn (each code base's files in name order). Empty when the corpus
// is missing or smaller.
std::string RealSourceBytes(std::size_t size);

// `text` without the first '}' that begins a line in its second half: a
// function whose closing brace was forgotten.
std::string WithoutClosingBrace(std::string text);
