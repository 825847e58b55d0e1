// A third set of beginners' real programs: the single-line set of TRACER
// (Ahmed et al., ICSE-SEET 2018; Apache-2.0), first-year students' C from
// IIT Kanpur's introductory course, collected by its web IDE Prutor: each
// row a program that failed to compile and the same student's next version
// that compiled, the two differing on one line. The public repository
// umairzahmed/tracer keeps its test part zipped
// (data/dataset/singleL/singleL_Test.zip, one CSV file: id, sourceText,
// targetText, ...); the accuracy run reads the unzipped CSV where it lies,
// never copied into the project.
//
// The set names no student, so the split into a development part and a
// held-out part goes by the row's id, as for the DeepFix set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/beginners_corpus.h"

namespace accuracy {

// Where the CSV file is: `given` (an option's value) when not empty, else
// $KESTRINE_TRACER, else ~/.cache/kestrine/tracer (a clone of the
// repository with the zip unzipped beside it, or in its own folder). The
// file itself or a folder holding singleL_Test.csv will do. Empty when none
// of them holds the file.
std::string FindTracerFile(const std::string& given);

// A student's program that failed to compile and the version that compiled.
struct TracerPair {
  Submission broken;    // relative "<id>.c"
  Submission repaired;  // the same place, the compiling text
};

// Every row of the CSV text with an id and both texts, in its order. The
// columns are found by their names in the first row ("id", "sourceText",
// "targetText"); a text without those columns gives no pairs.
std::vector<TracerPair> ParseTracerPairs(std::string_view csv, const std::string& file);

}  // namespace accuracy
