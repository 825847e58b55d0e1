/*
 * Turns parsed hand labels and the found mistakes into one printed table. PrintLabelledMistakes
 * reads the labels, ReadersOf settles the order of the readers, and PlaceAll joins labels to
 * programs by path and puts their edits on the program's text. Each placed label is then judged,
 * and the verdict is added to the LabelSums of its row. A reader's index in the list of readers is
 * the shared key: it selects the slot in `labels` and `placed`, the block of rows in `sums` and
 * the name printed.
 */
#include "bench/beginners_labelled.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "bench/beginners_label_score.h"
#include "bench/beginners_labels.h"
#include "bench/diagnostics_accuracy_score.h"

namespace accuracy {

namespace {

int PartIndex(Part part) { return part == Part::kDev ? 0 : 1; }

// The sums of one row: one reader, one set of programs, one part.
struct LabelSums {
  Tally first;       // the first diagnostic on the lines of the label's first edit
  Tally any;         // ... of any of its edits
  // Its total is smaller than the others' when some first diagnostics are not of high confidence,
  // so PrintRow prints that total beside the percentage.
  Tally high_first;  // first, of first diagnostics of high confidence
  Tally silent;      // no diagnostic at all
  Tally brackets;    // all fix-its together make the label's edits, as bracket tokens
  Tally balanced;    // nothing left to diagnose after them

  // Called once per judged label. Five tallies take every verdict; high_first takes only those of
  // high confidence, so it says how often "high" is right, not how often it occurs. A first_line
  // of 0 means there was no diagnostic, since lines count from 1.
  void Add(const LabelVerdict& v) {
    first.Add(v.first_right);
    any.Add(v.verdict.right);
    if (v.verdict.confidence == diag::Confidence::kHigh) high_first.Add(v.first_right);
    silent.Add(v.verdict.first_line == 0);
    brackets.Add(v.verdict.brackets_back);
    balanced.Add(v.verdict.balanced_after);
  }
};

// One labelled program, with its readers' labels.
struct LabelledProgram : ReadersLabels {
  // Points into the caller's `found`, as the entries of `labels` point into the parsed labels;
  // both vectors must stay alive and unchanged while the programs are in use.
  const RealMistake* mistake = nullptr;
};

// The readers, in the order they first appear.
std::vector<std::string> ReadersOf(const std::vector<Label>& labels) {
  std::vector<std::string> readers;
  for (const Label& l : labels) {
    if (std::find(readers.begin(), readers.end(), l.reader) == readers.end()) readers.push_back(l.reader);
  }
  return readers;
}

// The programs of `found` that some reader labelled, each label placed;
// what does not fit is reported.
std::vector<LabelledProgram> PlaceAll(const std::vector<RealMistake>& found, const std::vector<Label>& labels,
                                      const std::vector<std::string>& readers) {
  std::map<std::string, LabelledProgram> by_path;
  for (const RealMistake& m : found) {
    LabelledProgram& p = by_path[m.broken->relative];
    p.mistake = &m;
    // One empty slot per reader, so a label that never comes stays nullptr and nullopt and
    // ByEveryReader sees the gap.
    p.labels.assign(readers.size(), nullptr);
    p.placed.resize(readers.size());
  }
  for (const Label& l : labels) {
    const auto at = by_path.find(l.path);
    if (at == by_path.end()) {
      std::printf("    label of reader %s for %s: not a program with a bracket problem; left out\n", l.reader.c_str(),
                  l.path.c_str());
      continue;
    }
    // The search finds its reader: `readers` was built from these same labels, so r is a valid
    // slot.
    const auto r = static_cast<std::size_t>(std::find(readers.begin(), readers.end(), l.reader) - readers.begin());
    std::string error;
    std::optional<PlacedLabel> placed = PlaceLabel(at->second.mistake->broken->text, l.edits, &error);
    if (!placed) {
      std::printf("    label of reader %s for %s: %s; left out\n", l.reader.c_str(), l.path.c_str(), error.c_str());
      continue;
    }
    // Both slots are set together, and only for a label that fits: Sure reads labels[r] once it
    // knows that placed[r] holds a value.
    at->second.labels[r] = &l;
    at->second.placed[r] = std::move(placed);
  }
  std::vector<LabelledProgram> programs;
  // Goes through `found` again, not through the map, which would give the programs sorted by path.
  for (const RealMistake& m : found) {
    LabelledProgram& p = by_path[m.broken->relative];
    if (std::any_of(p.placed.begin(), p.placed.end(), [](const auto& l) { return l.has_value(); })) {
      programs.push_back(std::move(p));
    }
  }
  return programs;
}

// The widths must match the header line in PrintLabelledMistakes: the "high" cell is 6 + 1 + 6 =
// 13 characters wide, the header's %13s. The count n is first.total, as every verdict adds to
// `first`.
void PrintRow(const std::string& reader, const char* set, Part part, const LabelSums& s) {
  std::printf("  %-7s %-5s %-8s %3d  %10s  %8s  %6s (%4d)  %6s  %8s  %8s\n", reader.c_str(), set, PartName(part),
              s.first.total, s.first.Percent().c_str(), s.any.Percent().c_str(), s.high_first.Percent().c_str(),
              s.high_first.total, s.silent.Percent().c_str(), s.brackets.Percent().c_str(),
              s.balanced.Percent().c_str());
}

}  // namespace

void PrintLabelledMistakes(const std::vector<RealMistake>& found, const std::string& labels_path,
                           bool list_dev_misses) {
  // No path given and a file that cannot be read both end as nullopt; the message tells them apart
  // by the path.
  const std::optional<ParsedLabels> parsed = labels_path.empty() ? std::nullopt : ReadLabels(labels_path);
  if (!parsed) {
    std::printf("\n  real mistakes, labelled: no labels (%s): skipped.\n",
                labels_path.empty() ? "none given" : labels_path.c_str());
    return;
  }
  std::printf("\n  real mistakes, labelled: %s\n", labels_path.c_str());
  for (const std::string& error : parsed->errors) std::printf("    %s\n", error.c_str());
  const std::vector<std::string> readers = ReadersOf(parsed->labels);
  const std::vector<LabelledProgram> programs = PlaceAll(found, parsed->labels, readers);

  // [reader][0: all, 1: sure][part]
  std::vector<LabelSums> sums(readers.size() * 4);
  // Four rows per reader: with two readers, the second one's sure held-out row is 1 * 4 + 1 * 2 +
  // 1 = 7, the last of eight.
  const auto row = [&](std::size_t reader, int set, int part) -> LabelSums& {
    return sums[reader * 4 + static_cast<std::size_t>(set * 2 + part)];
  };
  int labelled[2] = {0, 0};
  int by_every[2] = {0, 0};
  int sure[2] = {0, 0};
  int agree[2] = {0, 0};
  for (const LabelledProgram& p : programs) {
    const int part = PartIndex(p.mistake->broken->part);
    const std::string_view text = p.mistake->broken->text;
    // Sureness belongs to the program, not to one reader, so it is worked out once and used for
    // every reader's rows.
    const bool is_sure = p.Sure();
    ++labelled[part];
    if (p.ByEveryReader()) ++by_every[part];
    if (is_sure) ++sure[part];
    if (p.FirstEditsAgree()) ++agree[part];
    for (std::size_t r = 0; r < readers.size(); ++r) {
      // A reader without a placed label adds nothing here, so n in the "all" rows can differ
      // between readers.
      if (!p.placed[r]) continue;
      const LabelVerdict v = JudgeAgainstLabel(text, *p.placed[r]);
      if (list_dev_misses && r == 0 && part == 0 && !v.first_right) {
        std::printf("    dev miss: %s: first diagnostic on line %d (%s), %s's first edit on lines %d-%d (%s)\n",
                    p.mistake->broken->relative.c_str(), v.verdict.first_line,
                    ConfidenceName(v.verdict.confidence), readers[r].c_str(), p.placed[r]->fix_lines[0].first,
                    p.placed[r]->fix_lines[0].last, is_sure ? "sure" : "unsure");
      }
      // Checked apart from the first diagnostic: a program can be right on its first line and
      // still be listed here.
      if (list_dev_misses && r == 0 && part == 0 && (!v.verdict.brackets_back || !v.verdict.balanced_after)) {
        std::printf("    dev fix-its: %s: %s%s\n", p.mistake->broken->relative.c_str(),
                    v.verdict.brackets_back ? "" : "not the label's brackets; ",
                    v.verdict.balanced_after ? "" : "not balanced after");
      }
      row(r, 0, part).Add(v);
      // A sure program is also in the "all" row. As it needs a label of every reader, the "sure"
      // rows of one part have the same n for all readers.
      if (is_sure) row(r, 1, part).Add(v);
    }
  }
  std::string names;
  for (const std::string& reader : readers) names += (names.empty() ? "" : ", ") + reader;
  std::printf("  %d of the %zu programs with a bracket problem labelled (dev %d, held-out %d), by %zu readers (%s);\n"
              "  sure (every reader sure, the edits on the same lines): %d (dev %d, held-out %d)\n",
              labelled[0] + labelled[1], found.size(), labelled[0], labelled[1], readers.size(), names.c_str(),
              sure[0] + sure[1], sure[0], sure[1]);
  // The divisor is by_every, not labelled: FirstEditsAgree is false when a reader's label is
  // missing, and such programs would count as disagreement.
  std::printf("  the readers' first edits on the same lines: dev %d of %d, held-out %d of %d\n\n", agree[0], by_every[0],
              agree[1], by_every[1]);
  std::printf("  %-7s %-5s %-8s %3s  %10s  %8s  %13s  %6s  %8s  %8s\n", "reader", "set", "part", "n", "first edit",
              "any edit", "high: right", "silent", "brackets", "balanced");
  for (std::size_t r = 0; r < readers.size(); ++r) {
    for (int set = 0; set < 2; ++set) {
      for (const Part part : kParts) PrintRow(readers[r], set == 0 ? "all" : "sure", part, row(r, set, PartIndex(part)));
    }
  }
  std::printf("\n  (first edit: the first diagnostic on the lines of the label's first edit, as the harness places a\n"
              "  fix; any edit: on those of one of its edits; high: first edit right when the first diagnostic says\n"
              "  high confidence, and how many do; silent: no diagnostic; brackets: the fix-its of all diagnostics\n"
              "  applied together make the label's edits, as bracket tokens; balanced: nothing left to diagnose after)\n");
}

}  // namespace accuracy
