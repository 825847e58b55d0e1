#include "diagnostics/repair/lost_row_openers.h"

#include <algorithm>

namespace diag {

namespace {

// Per line (0-based): the last line up to it with a brace of code, or -1.
std::vector<int> LastBraceLines(const ScanResult& scan) {
  std::vector<int> last(scan.lines.size(), -1);
  for (const BracketToken& t : scan.brackets) {
    if (!t.in_directive && (t.ch == '{' || t.ch == '}')) last[static_cast<std::size_t>(t.at.line - 1)] = t.at.line - 1;
  }
  for (std::size_t l = 1; l < last.size(); ++l) last[l] = std::max(last[l], last[l - 1]);
  return last;
}

}  // namespace

LostRowOpeners::LostRowOpeners(const CulpritBasis& basis) : b_(basis), last_brace_line_(LastBraceLines(basis.scan)) {}

// A row of a table ("  {"a", 1},") that lost its '{': a line that ends a
// brace it did not open, beside a line at its indentation that begins
// with '{'. The '{' goes before the line's code.
void LostRowOpeners::Add(std::size_t i, std::vector<BraceCandidate>* out) const {
  const std::vector<std::size_t>& first_of_line = b_.first_of_line;
  const BracketToken& u = b_.scan.brackets[i];
  const LineInfo& info = b_.Line(u.at.line);
  if (!CulpritBasis::HoldsRow(info)) return;
  // The brace it closes now must stand before its line.
  if (b_.PartnerOffset(i) >= static_cast<std::int64_t>(info.start)) return;
  AddSurplusCloserLine(i, first_of_line, out);
  auto begins_row = [&](int other) {  // 0-based line
    if (other < 0) return false;
    const std::size_t k = first_of_line[static_cast<std::size_t>(other) + 1];
    if (k >= b_.scan.brackets.size()) return false;
    const BracketToken& b = b_.scan.brackets[k];
    // One column apart still counts: "{ "a", 1}," that lost its '{' may
    // keep the blank after it.
    const int difference = b_.scan.lines[static_cast<std::size_t>(other)].indent - info.indent;
    return b.at.line == other + 1 && b.ch == '{' && b.first_on_line && difference >= -1 && difference <= 1;
  };
  // A row whose code began on a line above (after the last line with a
  // brace) lost its '{' there.
  const int row_end = u.at.line >= 2 ? last_brace_line_[static_cast<std::size_t>(u.at.line - 2)] : -1;
  const int start = b_.code_lines.NextAtMost(row_end, IndentIndex::kSkip - 1);  // 0-based
  if (start >= 0 && start + 1 < u.at.line) {
    AddLostLongRowOpener(i, row_end, start, first_of_line, out);
    return;
  }
  const int before = b_.code_lines.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
  const int after = b_.code_lines.NextAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
  if (begins_row(before) || begins_row(after) || begins_row(b_.NearRow(u.at.line - 2, -1)) ||
      begins_row(b_.NearRow(u.at.line, 1))) {
    BraceCandidate c;
    c.insertion.ch = '{';
    c.insertion.at = b_.At(static_cast<std::uint32_t>(info.first_code), u.at.line);
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
  }
}

// A row that spans lines ("  {\"name\", 1,\n      f_name},") and lost its
// '{': it began on line `start`, the first line after row_end, the last
// line above with a brace; rows begin with '{' at its indentation.
void LostRowOpeners::AddLostLongRowOpener(std::size_t i, int row_end, int start,
                                          const std::vector<std::size_t>& first_of_line,
                                          std::vector<BraceCandidate>* out) const {
  const BracketToken& u = b_.scan.brackets[i];
  if (row_end < 0 || b_.scan.lines[static_cast<std::size_t>(start)].kind != LineStart::kCode) return;
  const LineInfo& first = b_.scan.lines[static_cast<std::size_t>(start)];
  auto near = [&](int other) {
    const int difference = b_.scan.lines[static_cast<std::size_t>(other)].indent - first.indent;
    return difference >= -1 && difference <= 1;
  };
  // The row before ends on row_end: its last brace closes one that begins
  // a line at this indentation. Or the row after begins with '{' at it
  // (the first row).
  auto row_before = [&]() {
    std::size_t last = first_of_line[static_cast<std::size_t>(row_end) + 2];
    while (last > first_of_line[static_cast<std::size_t>(row_end) + 1] && b_.scan.brackets[last - 1].ch != '}') {
      --last;
    }
    if (last == first_of_line[static_cast<std::size_t>(row_end) + 1]) return false;
    const int p = b_.base.partner[last - 1];
    if (p == BracketProblem::kNone || IsInsertion(p)) return false;
    const BracketToken& open = b_.scan.brackets[static_cast<std::size_t>(p)];
    return open.first_on_line && !open.in_directive && near(open.at.line - 1);
  };
  auto row_after = [&]() {
    const int next = b_.code_lines.NextAtMost(u.at.line - 1, first.indent + 1);
    if (next < 0 || !near(next)) return false;
    const std::size_t k = first_of_line[static_cast<std::size_t>(next) + 1];
    if (k >= b_.scan.brackets.size()) return false;
    const BracketToken& b = b_.scan.brackets[k];
    return b.ch == '{' && b.first_on_line && b.at.line == next + 1;
  };
  if (!row_before() && !row_after()) return;
  BraceCandidate c;
  c.insertion.ch = '{';
  c.insertion.at = b_.At(static_cast<std::uint32_t>(first.first_code), start + 1);
  c.strong = true;
  // A row that closes the table's own brace instead is tried however far
  // it lies: the rows after it all pair, and the table's '}' that pairs
  // with nothing may lie far below, beyond the reach of nearest-first.
  const int p = b_.base.partner[i];
  c.always_tried = p != BracketProblem::kNone && !IsInsertion(p) &&
                   CulpritBasis::IsInitializer(b_.scan.brackets[static_cast<std::size_t>(p)]);
  c.source_offset = u.at.offset;
  out->push_back(c);
}

// "x = { { a }, b } };": a line that closes more braces than it opens,
// none of them at its start, has most likely lost a '{' of its own; it
// goes before the line's first '{' (the line is what counts).
void LostRowOpeners::AddSurplusCloserLine(std::size_t i, const std::vector<std::size_t>& first_of_line,
                                          std::vector<BraceCandidate>* out) const {
  const BracketToken& u = b_.scan.brackets[i];
  const auto line = static_cast<std::size_t>(u.at.line);
  int balance = 0;
  std::size_t first_open = b_.scan.brackets.size();
  std::size_t last_close = i;
  for (std::size_t k = first_of_line[line]; k < first_of_line[line + 1]; ++k) {
    const BracketToken& b = b_.scan.brackets[k];
    if (b.in_directive) return;
    if (b.ch == '{') {
      ++balance;
      if (first_open == b_.scan.brackets.size()) first_open = k;
    } else if (b.ch == '}') {
      --balance;
      last_close = k;
    }
  }
  // Once per line, at its last '}'. A line with no '{' is a row's end,
  // unless it is a whole statement ("x = 0 };" lost the '{' of "= {").
  if (balance >= 0 || last_close != i) return;
  const LineInfo& info = b_.Line(u.at.line);
  if (first_open == b_.scan.brackets.size() && !info.starts_statement) return;
  BraceCandidate c;
  c.insertion.ch = '{';
  c.insertion.at = first_open < b_.scan.brackets.size() ? b_.scan.brackets[first_open].at
                                                        : b_.At(static_cast<std::uint32_t>(info.first_code), u.at.line);
  c.strong = true;
  c.source_offset = u.at.offset;
  out->push_back(c);
}

}  // namespace diag
