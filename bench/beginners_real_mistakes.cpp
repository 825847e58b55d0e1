#include "bench/beginners_real_mistakes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>

#include "bench/every_bracket.h"
#include "bench/submission_diff.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace {

// The text's lines (index 0 is line 1) without their blanks and without the
// bytes at `skipped` offsets: the code of each line, as the line diff
// compares it.
std::vector<std::string> CodeLines(std::string_view text, const std::set<std::uint32_t>& skipped) {
  std::vector<std::string> lines(1);
  for (std::uint32_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v' && skipped.count(i) == 0) {
      lines.back() += c;
    }
  }
  return lines;
}

// The two texts' lines of code, once the edits are undone in both (the
// deleted brackets left out of the broken text, the inserted ones out of the
// repaired text), and which line of the broken text each line of the
// repaired text stands for.
struct CarriedLines {
  std::vector<std::string> broken;
  std::vector<std::string> repaired;
  std::vector<int> paired;           // per repaired line: its broken line, or 0
  std::set<int> broken_paired;       // the broken lines that have a partner

  // The broken line that repaired line `line` stands for: `none` (the text's
  // start or end) when it holds no code, 0 when the student changed it.
  int Carried(int line, int none) const {
    const auto at = static_cast<std::size_t>(line - 1);
    return repaired[at].empty() ? none : paired[at];
  }
};

// The lines of the broken text where each edit goes, or nullopt when the
// text does not bear the edits out: a bracket taken out of a line the
// student changed too, or typed where the code around differs.
std::optional<std::vector<LineRange>> LinesOfEdits(const std::vector<BracketEdit>& edits,
                                                   const diag::ScanResult& broken_scan, std::string_view broken,
                                                   const diag::ScanResult& repaired_scan, std::string_view repaired) {
  std::set<std::uint32_t> deleted;
  std::set<std::uint32_t> inserted;
  for (const BracketEdit& e : edits) {
    if (e.op == BracketEdit::Op::kDelete) deleted.insert(broken_scan.every_bracket[e.from_index].at.offset);
    else inserted.insert(repaired_scan.every_bracket[e.to_index].at.offset);
  }
  CarriedLines c;
  c.broken = CodeLines(broken, deleted);
  c.repaired = CodeLines(repaired, inserted);
  c.paired = PairLines(c.broken, c.repaired);
  c.broken_paired.insert(c.paired.begin(), c.paired.end());
  const int broken_count = static_cast<int>(c.broken.size());
  std::vector<LineRange> lines;
  for (const BracketEdit& e : edits) {
    if (e.op == BracketEdit::Op::kDelete) {
      const int line = broken_scan.every_bracket[e.from_index].at.line;
      if (!c.broken[static_cast<std::size_t>(line - 1)].empty() && c.broken_paired.count(line) == 0) {
        return std::nullopt;
      }
      lines.push_back(ExtraBracketLines(broken_scan, broken, e.from_index));
      continue;
    }
    const LineRange in_repaired = DeletedBracketLines(repaired_scan, repaired, e.to_index);
    const int first = c.Carried(in_repaired.first, 0);
    const int last = c.Carried(in_repaired.last, broken_count + 1);
    const bool first_changed = first == 0 && !c.repaired[static_cast<std::size_t>(in_repaired.first - 1)].empty();
    if (first_changed || last == 0 || first > last) return std::nullopt;
    for (int l = first + 1; l < last; ++l) {
      if (!c.broken[static_cast<std::size_t>(l - 1)].empty()) return std::nullopt;
    }
    lines.push_back(LineRange{std::max(first, 1), std::min(last, broken_count)});
  }
  return lines;
}

// `edits` with each deletion moved, within the run of equal brackets it
// stands in (taking out any of them leaves the same brackets), to the one
// bracket of the run on a line of `broken` that the student changed, as the
// line diff of the two texts' code tells; a deletion whose run has no such
// bracket, or several, stays where it was.
// *all_placed says whether every edit is a deletion the lines placed so.
std::vector<BracketEdit> DeletionsOnChangedLines(std::vector<BracketEdit> edits, const diag::ScanResult& broken_scan,
                                                 std::string_view broken, std::string_view repaired,
                                                 bool* all_placed) {
  *all_placed = true;
  const std::vector<std::string> broken_lines = CodeLines(broken, {});
  const std::vector<int> paired = PairLines(broken_lines, CodeLines(repaired, {}));
  std::set<int> kept(paired.begin(), paired.end());
  const auto changed = [&](std::size_t k) {
    const int line = broken_scan.every_bracket[k].at.line;
    return !broken_lines[static_cast<std::size_t>(line - 1)].empty() && kept.count(line) == 0;
  };
  const std::vector<diag::PlacedBracket>& from = broken_scan.every_bracket;
  for (BracketEdit& e : edits) {
    if (e.op != BracketEdit::Op::kDelete) {
      *all_placed = false;
      continue;
    }
    std::size_t first = e.from_index;
    std::size_t last = e.from_index;
    while (first > 0 && from[first - 1].ch == e.bracket) --first;
    while (last + 1 < from.size() && from[last + 1].ch == e.bracket) ++last;
    std::size_t found = from.size();
    int count = 0;
    for (std::size_t k = first; k <= last; ++k) {
      if (changed(k)) {
        found = k;
        ++count;
      }
    }
    // Two equal lines with no code between: the line diff chose one of
    // them at random.
    const int line = from[found].at.line;
    const auto same_next_to = [&](std::size_t k) {
      const int other = from[k].at.line;
      if (other == line || broken_lines[static_cast<std::size_t>(other - 1)] != broken_lines[static_cast<std::size_t>(line - 1)]) {
        return false;
      }
      for (int l = std::min(line, other) + 1; l < std::max(line, other); ++l) {
        if (!broken_lines[static_cast<std::size_t>(l - 1)].empty()) return false;
      }
      return true;
    };
    bool doubtful = false;
    for (std::size_t k = first; count == 1 && k <= last; ++k) doubtful = doubtful || same_next_to(k);
    if (count != 1 || doubtful) {
      *all_placed = false;
      continue;
    }
    e.to_index = e.to_index + found - e.from_index;
    e.from_index = found;
  }
  return edits;
}

}  // namespace

bool HasBracketProblem(const std::vector<diag::Diagnostic>& found) {
  return std::any_of(found.begin(), found.end(), [](const diag::Diagnostic& d) {
    return d.kind == diag::DiagnosticKind::kUnmatchedCloser || d.kind == diag::DiagnosticKind::kWrongCloser ||
           d.kind == diag::DiagnosticKind::kNeverClosed;
  });
}

Repair RepairBetween(std::string_view broken, std::string_view repaired, int max_edits) {
  const diag::ScanResult broken_scan = ScanEveryBracket(broken);
  const diag::ScanResult repaired_scan = ScanEveryBracket(repaired);
  const std::string from = BracketsOf(broken_scan);
  Repair r;
  r.repaired_brackets = BracketsOf(repaired_scan);
  const std::vector<BracketEdit> earliest = ShortestBracketEdits(from, r.repaired_brackets, Leaning::kEarliest);
  r.edits = static_cast<int>(earliest.size());
  if (earliest.empty()) {
    r.reason = "no bracket edit between the two";
    return r;
  }
  if (r.edits > max_edits) {
    r.reason = std::to_string(r.edits) + " bracket edits (more than " + std::to_string(max_edits) + ")";
    return r;
  }
  // Of the shortest scripts leaning either way, those the texts bear out
  // must agree.
  const std::vector<BracketEdit> latest = ShortestBracketEdits(from, r.repaired_brackets, Leaning::kLatest);
  // The line diff may tell which of a run of equal brackets was taken out.
  bool all_placed = false;
  const std::vector<BracketEdit> guided = DeletionsOnChangedLines(earliest, broken_scan, broken, repaired, &all_placed);
  if (all_placed) {
    if (const auto lines = LinesOfEdits(guided, broken_scan, broken, repaired_scan, repaired)) {
      r.clear = true;
      r.fix_lines = *lines;
      return r;
    }
  }
  const auto lines_early = LinesOfEdits(earliest, broken_scan, broken, repaired_scan, repaired);
  const auto lines_late = LinesOfEdits(latest, broken_scan, broken, repaired_scan, repaired);
  if (!lines_early && !lines_late) {
    r.reason = "the code around a bracket edit changed too";
    return r;
  }
  if (lines_early && lines_late && *lines_early != *lines_late) {
    r.reason = "the shortest bracket edits may stand on other lines";
    return r;
  }
  r.clear = true;
  r.fix_lines = lines_early ? *lines_early : *lines_late;
  return r;
}

std::vector<RealMistake> FindRealMistakes(const std::vector<Submission>& submissions, int max_edits) {
  std::vector<RealMistake> found;
  for (std::size_t i = 0; i < submissions.size(); ++i) {
    if (!HasBracketProblem(diag::Diagnose(submissions[i].text))) continue;
    const bool next = i + 1 < submissions.size() && SameStudentAndExercise(submissions[i], submissions[i + 1]);
    found.push_back(MistakeOf(submissions[i], next ? &submissions[i + 1] : nullptr, max_edits));
  }
  return found;
}

RealMistake MistakeOf(const Submission& broken, const Submission* repaired, int max_edits) {
  RealMistake m;
  m.broken = &broken;
  m.repaired = repaired;
  if (m.repaired == nullptr) {
    m.repair.reason = "no later submission";
  } else if (!diag::Diagnose(m.repaired->text).empty()) {
    m.repair.reason = "the next submission does not balance either";
  } else {
    m.repair = RepairBetween(m.broken->text, m.repaired->text, max_edits);
  }
  return m;
}

}  // namespace accuracy
