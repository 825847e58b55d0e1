#include "bench/tree_sitter/candidate_places.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "bench/beginners_judge.h"
#include "bench/beginners_label_score.h"
#include "bench/tree_sitter/tree_sitter_c.h"

namespace accuracy {

namespace {

// The lines of `text`, without their line ends.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Every edit of `edit`'s kind and bracket the program allows: a new line
// before each line (and at the end), a byte of each line (and its end), or
// each byte that is that bracket. PlaceLabel turns down the ones inside
// comments and literals.
std::vector<LabelEdit> Candidates(std::string_view text, const LabelEdit& edit) {
  const std::vector<std::string_view> lines = LinesOf(text);
  std::vector<LabelEdit> candidates;
  const int count = static_cast<int>(lines.size());
  for (int line = 1; line <= count + (edit.op == LabelEdit::Op::kInsertNewLine ? 1 : 0); ++line) {
    LabelEdit c = edit;
    c.line = line;
    if (edit.op == LabelEdit::Op::kInsertNewLine) {
      candidates.push_back(c);
      continue;
    }
    const std::string_view content = lines[static_cast<std::size_t>(line - 1)];
    const std::string mark = MarkText(edit.bracket);
    const int columns = static_cast<int>(content.size()) + (edit.op == LabelEdit::Op::kInsert ? 1 : 0);
    for (int column = 1; column <= columns; ++column) {
      if (edit.op == LabelEdit::Op::kDelete && content.substr(static_cast<std::size_t>(column - 1), mark.size()) != mark) {
        continue;
      }
      c.column = column;
      candidates.push_back(c);
    }
  }
  return candidates;
}

struct PlaceSums {
  int labels = 0;
  long tried = 0;        // distinct repairs (code, blanks aside) of the places that fit the program
  long clean = 0;        // ... that parse with no recovery
  int label_clean = 0;   // the reader's place is one of them
  int only_label = 0;    // ... and the only one
  double chance = 0;     // the sum over labels of 1 / clean places, when the reader's is clean
};

const char* KindName(const LabelEdit& edit) {
  switch (edit.op) {
    case LabelEdit::Op::kInsertNewLine: return "insert on a new line";
    case LabelEdit::Op::kInsert: return "insert in a line";
    case LabelEdit::Op::kDelete: return "delete";
  }
  return "?";
}

}  // namespace

void PrintCandidatePlaces(const std::vector<Submission>& programs, const std::vector<Label>& labels,
                          TreeSitterC* parser) {
  std::map<std::string, const Submission*> by_path;
  for (const Submission& s : programs) by_path[s.relative] = &s;
  std::map<std::pair<std::string, int>, PlaceSums> sums;  // by kind and part
  for (const Label& label : labels) {
    const auto at = by_path.find(label.path);
    if (at == by_path.end() || label.edits.size() != 1) continue;
    const Submission& s = *at->second;
    const LabelEdit& edit = label.edits.front();
    std::string error;
    const std::optional<PlacedLabel> own = PlaceLabel(s.text, label.edits, &error);
    if (!own) continue;
    const bool own_clean = parser->Count(own->repaired).Clean();
    PlaceSums& sum = sums[{KindName(edit), s.part == Part::kDev ? 0 : 1}];
    ++sum.labels;
    // Places that make the same code (a '}' before a blank line or after
    // it) are one repair.
    std::set<std::string> tried;
    std::set<std::string> clean_repairs;
    for (const LabelEdit& candidate : Candidates(s.text, edit)) {
      const std::optional<PlacedLabel> placed = PlaceLabel(s.text, {candidate}, &error);
      if (!placed) continue;
      std::string code = CodeWithoutBlanks(placed->repaired);
      if (!tried.insert(code).second) continue;
      if (parser->Count(placed->repaired).Clean()) clean_repairs.insert(std::move(code));
    }
    const auto clean = static_cast<long>(clean_repairs.size());
    sum.tried += static_cast<long>(tried.size());
    sum.clean += clean;
    if (own_clean) {
      ++sum.label_clean;
      if (clean == 1) ++sum.only_label;
      if (clean > 0) sum.chance += 1.0 / static_cast<double>(clean);
    }
  }
  std::printf("\n  candidate places of one-edit labels (both readers): the reader's bracket at every place it can go\n");
  std::printf("    %-22s %-8s %6s %10s %10s %12s %10s %12s\n", "edit", "part", "labels", "places", "clean",
              "reader's ok", "only it", "pick chance");
  for (const auto& [key, s] : sums) {
    const double n = s.labels ? s.labels : 1;
    std::printf("    %-22s %-8s %6d %10.1f %10.1f %11.1f%% %9.1f%% %11.1f%%\n", key.first.c_str(),
                key.second == 0 ? "dev" : "held-out", s.labels, s.tried / n, s.clean / n, 100.0 * s.label_clean / n,
                100.0 * s.only_label / n, 100.0 * s.chance / n);
  }
  std::printf("    (places: distinct repairs, the same code blanks aside counted once; places, clean: per label,\n"
              "     the mean; pick chance: of picking the reader's repair at random among the clean ones)\n");
}

}  // namespace accuracy
