/*
 * Scores each labelled repair against kestrine's by counting the places where tree-sitter had to
 * recover. RunDeepFixFilter loads the corpus and the labels, joins them by path and passes each
 * joined pair to Add, which updates the FilterSums of that label's reader and part. A program is
 * diagnosed and parsed once and then shared by the labels that name it, while each label's own
 * repair is parsed anew. PrintSums runs after the loop, because its percentages and means need the
 * finished sums. A missing corpus or unreadable labels end the run early with a printed note.
 */
#include "bench/tree_sitter/deepfix_filter.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "bench/beginners_corpus.h"
#include "bench/beginners_judge.h"
#include "bench/beginners_label_score.h"
#include "bench/beginners_labels.h"
#include "bench/deepfix_corpus.h"
#include "bench/diagnostics_accuracy_score.h"
#include "bench/tree_sitter/candidate_places.h"
#include "bench/tree_sitter/tree_sitter_c.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace {

// The sums of one reader over one part.
struct FilterSums {
  int programs = 0;
  int no_edits = 0;        // the reader says no bracket edit repairs it
  Tally original_clean;    // the student's program parses with no recovery
  Tally label_clean;       // the reader's repair does
  Tally kestrine_clean;    // kestrine's repair does
  Tally same_code;         // kestrine's repair holds the reader's code
  long original_total = 0; // recoveries, summed
  long label_total = 0;
  long kestrine_total = 0;
  // Where the two repairs differ:
  int differ = 0;
  int label_fewer = 0;     // the parser prefers the reader's repair
  int kestrine_fewer = 0;  // ... kestrine's
  int equal_clean = 0;     // it cannot tell: both parse clean
  int equal_errors = 0;    // ... both with the same number of recoveries
};

// submission points into RunDeepFixFilter's vector of submissions, which must outlive this struct
// and must not be resized meanwhile. The fields are filled together, when the first label naming
// the program is met.
struct Program {
  const Submission* submission = nullptr;
  SyntaxErrors original;
  std::string kestrine;  // the text after all of kestrine's fix-its
  SyntaxErrors kestrine_errors;
};

// Binary mode keeps line ends and byte positions as they are on disk. A file that cannot be opened
// gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares in the same order as Add, so the verdict in the listing agrees with the counter that
// was raised. On a tie label.Clean() speaks for both sides, since equal totals are either both
// zero or both not.
const char* Side(const SyntaxErrors& label, const SyntaxErrors& kestrine) {
  if (label.Total() < kestrine.Total()) return "reader";
  if (kestrine.Total() < label.Total()) return "kestrine";
  return label.Clean() ? "neither (both clean)" : "neither (same count)";
}

// Every call raises the totals, but only a repair whose code differs from kestrine's reaches the
// comparison. There exactly one of four counters goes up, so label_fewer, kestrine_fewer,
// equal_clean and equal_errors add up to differ. With 2 recoveries for the reader's repair and 3
// for kestrine's, label_fewer is raised.
void Add(FilterSums* s, const Program& p, const Label& label, const PlacedLabel& placed, const SyntaxErrors& repaired,
         bool list) {
  ++s->programs;
  if (label.edits.empty()) ++s->no_edits;
  s->original_clean.Add(p.original.Clean());
  s->label_clean.Add(repaired.Clean());
  s->kestrine_clean.Add(p.kestrine_errors.Clean());
  s->original_total += p.original.Total();
  s->label_total += repaired.Total();
  s->kestrine_total += p.kestrine_errors.Total();
  const bool same = CodeWithoutBlanks(placed.repaired) == CodeWithoutBlanks(p.kestrine);
  s->same_code.Add(same);
  if (same) return;
  ++s->differ;
  if (repaired.Total() < p.kestrine_errors.Total()) {
    ++s->label_fewer;
  } else if (p.kestrine_errors.Total() < repaired.Total()) {
    ++s->kestrine_fewer;
  } else if (repaired.Clean()) {
    ++s->equal_clean;
  } else {
    ++s->equal_errors;
  }
  if (list) {
    std::printf("    %s reader %s: recoveries original %d, reader's %d, kestrine's %d: the parser picks %s\n",
                p.submission->relative.c_str(), label.reader.c_str(), p.original.Total(), repaired.Total(),
                p.kestrine_errors.Total(), Side(repaired, p.kestrine_errors));
  }
}

// A whole of zero gives 0.0% instead of a division by zero, as happens when no repair of a reader
// differs. Of(3, 12) gives 25.0%.
std::string Of(int part, int whole) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%3d (%5.1f%%)", part, whole == 0 ? 0.0 : 100.0 * part / whole);
  return buf;
}

void PrintSums(const std::string& reader, Part part, const FilterSums& s) {
  std::printf("\n  reader %s, %s: %d programs (%d labelled \"none\")\n", reader.c_str(), PartName(part), s.programs,
              s.no_edits);
  std::printf("    parses with no ERROR/MISSING node: student's %s, reader's repair %s, kestrine's repair %s\n",
              s.original_clean.Percent().c_str(), s.label_clean.Percent().c_str(),
              s.kestrine_clean.Percent().c_str());
  std::printf("    recoveries per program (mean): student's %.2f, reader's %.2f, kestrine's %.2f\n",
              s.programs ? double(s.original_total) / s.programs : 0.0,
              s.programs ? double(s.label_total) / s.programs : 0.0,
              s.programs ? double(s.kestrine_total) / s.programs : 0.0);
  std::printf("    kestrine's repair holds the reader's code: %s; differs: %d\n", s.same_code.Percent().c_str(),
              s.differ);
  std::printf("    where they differ, fewer recoveries for the reader's %s, for kestrine's %s, the same %s"
              " (both clean %d, both not %d)\n",
              Of(s.label_fewer, s.differ).c_str(), Of(s.kestrine_fewer, s.differ).c_str(),
              Of(s.equal_clean + s.equal_errors, s.differ).c_str(), s.equal_clean, s.equal_errors);
}

}  // namespace

void RunDeepFixFilter(const FilterOptions& options) {
  std::printf("DeepFix labelled programs: tree-sitter-c as the filter of repairs\n");
  const std::string file = FindDeepFixFile(options.file);
  if (file.empty()) {
    std::printf("  the DeepFix CSV is not found (--deepfix FILE): skipped\n");
    return;
  }
  const std::optional<ParsedLabels> labels = ReadLabels(options.labels);
  if (!labels) {
    std::printf("  labels not readable (%s): skipped\n", options.labels.c_str());
    return;
  }
  const std::vector<Submission> submissions = ParseDeepFixPrograms(ReadFile(file), file);
  std::map<std::string, const Submission*> by_path;
  // The map borrows pointers into submissions, which is const and so cannot move its elements. If
  // two programs had the same path, the later one would win.
  for (const Submission& s : submissions) by_path[s.relative] = &s;

  TreeSitterC parser;
  std::map<std::string, Program> programs;  // by path, each parsed once
  std::vector<std::string> readers;
  // Keyed by reader and part, with 0 for dev and 1 for held-out. The loop that fills the sums and
  // the one that prints them must use the same numbers.
  std::map<std::pair<std::string, int>, FilterSums> sums;
  int left_out = 0;
  if (options.list_dev) std::printf("\n  dev programs where the two repairs differ:\n");
  for (const Label& label : labels->labels) {
    const auto at = by_path.find(label.path);
    if (at == by_path.end()) {
      ++left_out;
      continue;
    }
    const Submission& s = *at->second;
    // inserted is true only for the first label with this path, so a second reader's label finds
    // the diagnosis and both parses ready. References into a std::map stay valid as it grows, so p
    // can be held.
    auto [it, inserted] = programs.try_emplace(label.path);
    Program& p = it->second;
    if (inserted) {
      p.submission = &s;
      p.original = parser.Count(s.text);
      int overlapping = 0;
      p.kestrine = ApplyAllFixIts(s.text, diag::Diagnose(s.text), &overlapping);
      p.kestrine_errors = parser.Count(p.kestrine);
    }
    std::string error;
    const std::optional<PlacedLabel> placed = PlaceLabel(s.text, label.edits, &error);
    if (!placed) {
      ++left_out;
      continue;
    }
    // A reader is noted only once a label of theirs has been placed, so one whose labels were all
    // left out gets no table.
    if (std::find(readers.begin(), readers.end(), label.reader) == readers.end()) readers.push_back(label.reader);
    const int part = s.part == Part::kDev ? 0 : 1;
    Add(&sums[{label.reader, part}], p, label, *placed, parser.Count(placed->repaired), options.list_dev && part == 0);
  }
  std::printf("\n  %s: %zu programs; labels: %zu (%d left out: no such program, or the edits do not fit)\n",
              file.c_str(), submissions.size(), labels->labels.size(), left_out);
  // Sorted so that the order of the tables does not depend on the order of the labels.
  std::sort(readers.begin(), readers.end());
  for (const std::string& reader : readers) {
    // operator[] creates a zero FilterSums for a reader who has no label in a part, so that part
    // is still printed, with 0 programs.
    for (const Part part : kParts) PrintSums(reader, part, sums[{reader, part == Part::kDev ? 0 : 1}]);
  }
  // Gets the unfiltered list, including the labels counted in left_out.
  if (options.candidates) PrintCandidatePlaces(submissions, labels->labels, &parser);
}

}  // namespace accuracy
