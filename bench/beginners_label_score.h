// A reader's label (beginners_labels.h) put on the program it labels, and the
// diagnostics judged against it by the harness's own judge
// (beginners_judge.h).
//
// The label's edits are made on the broken program, all at once: that gives
// the brackets the repair should end with. Each edit stands on the lines of
// the broken program by the harness's one definition of the lines of a fix
// (accuracy_fix_lines.h): a bracket the reader takes out, on the lines of its
// run (ExtraBracketLines); a bracket the reader types, in line or on a new
// line, anywhere from the code before it to the code after it in the
// repaired program (DeletedBracketLines), carried back to the broken
// program's lines (a new line stands for the line it goes before, the last
// line when it goes at the end).
//
// Columns count bytes from 1 and never a line's CR: "insert ) before 3:9" on
// a line of 8 bytes and a CR types the ')' before the CR. A new line takes
// the line end of the program's first line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/accuracy_fix_lines.h"
#include "bench/beginners_judge.h"
#include "bench/beginners_labels.h"

namespace accuracy {

struct PlacedLabel {
  std::string repaired;              // the broken program with the label's edits made
  std::string repaired_brackets;     // its brackets of code (BracketsOf)
  std::vector<LineRange> fix_lines;  // per edit, in the label's order, on the broken program's lines
};

// The label's edits on `broken`, or nullopt with *error saying which edit
// does not fit: a place off its line or the text, a deletion of something
// that is not that bracket of code (or comment mark), a bracket typed into a comment or a
// literal, two deletions of one bracket.
std::optional<PlacedLabel> PlaceLabel(std::string_view broken, const std::vector<LabelEdit>& edits,
                                      std::string* error);

// Whether two placed labels put their edits on the same lines (in any order),
// and whether their first edits stand on the same lines.
bool SameLines(const PlacedLabel& a, const PlacedLabel& b);
bool SameFirstLines(const PlacedLabel& a, const PlacedLabel& b);

// The labels of one program, one per reader: the label, and the label
// placed (nullptr and nullopt: the reader did not label it, or the label
// does not fit the program).
struct ReadersLabels {
  std::vector<const Label*> labels;
  std::vector<std::optional<PlacedLabel>> placed;

  bool ByEveryReader() const;
  // Every reader labelled it and is sure, and their edits stand on the same
  // lines.
  bool Sure() const;
  // Every reader labelled it, and their first edits stand on the same lines.
  bool FirstEditsAgree() const;
};

struct LabelVerdict {
  Verdict verdict;           // Judge against the label's lines and brackets
  bool first_right = false;  // the first diagnostic on the lines of the label's first edit
};

// The diagnostics of `broken` judged against `label`. A label without edits
// has no line to be right on; its brackets are the broken program's own.
LabelVerdict JudgeAgainstLabel(std::string_view broken, const PlacedLabel& label);

}  // namespace accuracy
