#include "bench/beginners_label_score.h"

#include <algorithm>
#include <cstdint>

#include "bench/every_bracket.h"

namespace accuracy {

namespace {

// A line of a text: its first byte, and the end of its bytes (before its CR
// and its '\n').
struct TextLine {
  std::size_t start = 0;
  std::size_t end = 0;
};

std::vector<TextLine> LinesOf(std::string_view text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t newline = text.find('\n', start);
    std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    if (newline != std::string_view::npos && end > start && text[end - 1] == '\r') --end;
    lines.push_back(TextLine{start, end});
    if (newline == std::string_view::npos) return lines;
    start = newline + 1;
  }
}

// Where one edit goes in the broken text. At one offset, a new line before
// the line comes first, then a bracket typed, then a bracket taken out; a
// new line at the end of the text comes after all.
struct Step {
  std::size_t edit = 0;  // index in the label's edits
  std::size_t offset = 0;
  int rank = 0;
};
constexpr int kNewLineBefore = 0;
constexpr int kTyped = 1;
constexpr int kTakenOut = 2;
constexpr int kNewLineAtEnd = 3;

// The step of `edit` on `broken`, or nullopt when its place is not in the text.
std::optional<Step> StepOf(std::string_view broken, const std::vector<TextLine>& lines, const LabelEdit& edit,
                           std::string* error) {
  const auto count = static_cast<int>(lines.size());
  if (edit.op == LabelEdit::Op::kInsertNewLine) {
    if (edit.line <= count) return Step{0, lines[static_cast<std::size_t>(edit.line - 1)].start, kNewLineBefore};
    // One past the last line: at the end, when the text does not end with a
    // line end (it then has no line after its last).
    if (edit.line == count + 1 && lines.back().end > lines.back().start) return Step{0, broken.size(), kNewLineAtEnd};
    *error = "line " + std::to_string(edit.line) + " is past the end";
    return std::nullopt;
  }
  if (edit.line > count) {
    *error = "line " + std::to_string(edit.line) + " is past the end";
    return std::nullopt;
  }
  const TextLine& line = lines[static_cast<std::size_t>(edit.line - 1)];
  // A bracket is typed before a byte of the line or at its end, taken out of
  // a byte of it.
  const std::size_t offset = line.start + static_cast<std::size_t>(edit.column - 1);
  if (edit.op == LabelEdit::Op::kInsert ? offset > line.end : offset >= line.end) {
    *error = "column " + std::to_string(edit.column) + " is past the end of line " + std::to_string(edit.line);
    return std::nullopt;
  }
  return Step{0, offset, edit.op == LabelEdit::Op::kInsert ? kTyped : kTakenOut};
}

// The index in `tokens` of the bracket at `offset`, or tokens.size().
std::size_t BracketAt(const std::vector<diag::PlacedBracket>& tokens, std::size_t offset) {
  const auto at = std::find_if(tokens.begin(), tokens.end(),
                               [&](const diag::PlacedBracket& b) { return b.at.offset == offset; });
  return static_cast<std::size_t>(at - tokens.begin());
}

int LineOfOffset(std::string_view text, std::size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

bool RangeBefore(const LineRange& a, const LineRange& b) {
  return a.first != b.first ? a.first < b.first : a.last < b.last;
}

}  // namespace

std::optional<PlacedLabel> PlaceLabel(std::string_view broken, const std::vector<LabelEdit>& edits,
                                      std::string* error) {
  const std::vector<TextLine> lines = LinesOf(broken);
  std::vector<Step> steps;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    std::string why;
    std::optional<Step> step = StepOf(broken, lines, edits[i], &why);
    if (!step) {
      *error = LabelEditText(edits[i]) + ": " + why;
      return std::nullopt;
    }
    step->edit = i;
    steps.push_back(*step);
  }
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
    return a.offset != b.offset ? a.offset < b.offset : a.rank < b.rank;
  });
  const std::string line_end = lines.size() > 1 && lines[0].end < lines[1].start - 1 ? "\r\n" : "\n";
  const diag::ScanResult broken_scan = ScanEveryBracket(broken);
  constexpr auto kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> taken_out(edits.size(), kNone);  // index in broken_scan
  std::vector<std::size_t> typed_at(edits.size(), kNone);   // offset in the repaired text
  std::string repaired;
  std::size_t copied = 0;
  for (const Step& step : steps) {
    const LabelEdit& edit = edits[step.edit];
    if (step.offset < copied) {
      *error = LabelEditText(edit) + ": that bracket is taken out twice";
      return std::nullopt;
    }
    repaired.append(broken.substr(copied, step.offset - copied));
    copied = step.offset;
    const std::string mark = MarkText(edit.bracket);
    if (mark.size() > 1 && step.rank == kTakenOut) {  // a comment's mark: no bracket token
      if (broken.substr(step.offset, mark.size()) != mark) {
        *error = LabelEditText(edit) + ": no '" + mark + "' there";
        return std::nullopt;
      }
      copied = step.offset + mark.size();
      continue;
    }
    if (step.rank == kTakenOut) {
      const std::size_t index = BracketAt(broken_scan.every_bracket, step.offset);
      if (broken[step.offset] != edit.bracket || index == broken_scan.every_bracket.size()) {
        *error = LabelEditText(edit) + ": no '" + std::string(1, edit.bracket) + "' of code there";
        return std::nullopt;
      }
      taken_out[step.edit] = index;
      copied = step.offset + 1;
      continue;
    }
    if (step.rank == kNewLineAtEnd) repaired += line_end;
    typed_at[step.edit] = repaired.size();
    repaired += mark;
    if (step.rank == kNewLineBefore) repaired += line_end;
  }
  repaired.append(broken.substr(copied));

  PlacedLabel placed;
  const diag::ScanResult repaired_scan = ScanEveryBracket(repaired);
  placed.repaired_brackets = BracketsOf(repaired_scan);
  // The repaired program's lines that a new line added, to carry its lines
  // back to the broken program's.
  std::vector<int> new_lines;
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (edits[i].op == LabelEdit::Op::kInsertNewLine) new_lines.push_back(LineOfOffset(repaired, typed_at[i]));
  }
  const auto count = static_cast<int>(lines.size());
  const auto carried = [&](int line) {
    const auto added = std::count_if(new_lines.begin(), new_lines.end(), [&](int l) { return l < line; });
    return std::clamp(line - static_cast<int>(added), 1, count);
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    if (MarkText(edits[i].bracket).size() > 1) {  // a comment's mark stands on its own line
      const int line = std::clamp(edits[i].line, 1, count);
      placed.fix_lines.push_back(LineRange{line, line});
      continue;
    }
    if (taken_out[i] != kNone) {
      placed.fix_lines.push_back(ExtraBracketLines(broken_scan, broken, taken_out[i]));
      continue;
    }
    const std::size_t index = BracketAt(repaired_scan.every_bracket, typed_at[i]);
    if (index == repaired_scan.every_bracket.size()) {
      *error = LabelEditText(edits[i]) + ": it falls in a comment or a literal";
      return std::nullopt;
    }
    const LineRange in_repaired = DeletedBracketLines(repaired_scan, repaired, index);
    placed.fix_lines.push_back(LineRange{carried(in_repaired.first), carried(in_repaired.last)});
  }
  placed.repaired = std::move(repaired);
  return placed;
}

bool SameLines(const PlacedLabel& a, const PlacedLabel& b) {
  std::vector<LineRange> left = a.fix_lines;
  std::vector<LineRange> right = b.fix_lines;
  std::sort(left.begin(), left.end(), RangeBefore);
  std::sort(right.begin(), right.end(), RangeBefore);
  return left == right;
}

bool SameFirstLines(const PlacedLabel& a, const PlacedLabel& b) {
  return !a.fix_lines.empty() && !b.fix_lines.empty() && a.fix_lines[0] == b.fix_lines[0];
}

bool ReadersLabels::ByEveryReader() const {
  return !placed.empty() && std::all_of(placed.begin(), placed.end(), [](const auto& p) { return p.has_value(); });
}

bool ReadersLabels::Sure() const {
  if (!ByEveryReader()) return false;
  for (std::size_t r = 0; r < placed.size(); ++r) {
    if (!labels[r]->sure || !SameLines(*placed[r], *placed[0])) return false;
  }
  return true;
}

bool ReadersLabels::FirstEditsAgree() const {
  return ByEveryReader() &&
         std::all_of(placed.begin(), placed.end(), [&](const auto& p) { return SameFirstLines(*p, *placed[0]); });
}

LabelVerdict JudgeAgainstLabel(std::string_view broken, const PlacedLabel& label) {
  LabelVerdict v;
  v.verdict = Judge(broken, label.fix_lines, label.repaired_brackets, "");
  v.first_right = !label.fix_lines.empty() && label.fix_lines[0].Holds(v.verdict.first_line);
  return v;
}

}  // namespace accuracy
