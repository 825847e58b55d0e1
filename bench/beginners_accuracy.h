// The beginners' part of kestrine-accuracy: how the diagnostics do on
// first-year students' programs (beginners_corpus.h), reported apart from
// the professional code bases and in two parts split by student, "dev" and
// "held-out". It measures; nothing here tunes the diagnostics.
//
// Printed: the students' own bracket mistakes with their own repairs
// (beginners_real_mistakes.h), listed by path, and judged against the
// readers' labels (beginners_labelled.h);
// beginner-typical damage (beginners_damage.h) drawn with a fixed seed on
// programs that balance and compile (gcc -fsyntax-only -w -std=gnu90), a
// sample of them, one program per student and exercise; the figures of both
// (beginners_tables.h); and the false positives: submissions that gcc
// compiles and yet draw a diagnostic.
#pragma once

#include <cstdint>
#include <string>

namespace accuracy {

struct BeginnersOptions {
  std::string folder;            // the benchmark's folder; empty: FindBeginnersFolder's defaults
  std::uint64_t seed = 20261215;
  int per_kind = 200;            // damaged programs per kind of damage and part
  int pool = 400;                // programs per part that damage is drawn on
  int max_edits = 3;             // bracket edits of a student's repair, at most
  std::string labels;            // the readers' labels of the real mistakes (beginners_labels.h); empty: none
};

void RunBeginners(const BeginnersOptions& options);

}  // namespace accuracy
