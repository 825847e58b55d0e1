#include "diagnostics/repair/culprit_basis.h"

#include "diagnostics/scan/c_words.h"

#include <algorithm>

namespace diag {

namespace {

  // Per line (0-based): the last line at or before it with code that is no
  // directive (or -1), and the directive lines up to it.
std::vector<int> LastCodeLines(const ScanResult& scan) {
    std::vector<int> last(scan.lines.size(), -1);
    int seen = -1;
    for (std::size_t l = 0; l < scan.lines.size(); ++l) {
      const LineInfo& line = scan.lines[l];
      if (line.last_code >= 0 && line.kind != LineStart::kDirective) seen = static_cast<int>(l);
      last[l] = seen;
    }
    return last;
  }
std::vector<int> DirectivesUpTo(const ScanResult& scan) {
    std::vector<int> count(scan.lines.size() + 1, 0);
    for (std::size_t l = 0; l < scan.lines.size(); ++l) {
      count[l + 1] = count[l] + (scan.lines[l].kind == LineStart::kDirective ? 1 : 0);
    }
    return count;
  }


  // Lines that say something about nesting: code, and (when looking ahead
  // for where a block ends) only lines that begin a statement or a '}'.
  // A line that begins with '{' begins a block, which counts like the
  // beginning of a statement (a function's '{' after a header whose first
  // line is indented, as in Vim's sources).
std::vector<int> Widths(const ScanResult& scan, bool statement_starts_only) {
    std::vector<int> widths;
    widths.reserve(scan.lines.size());
    for (const LineInfo& line : scan.lines) {
      bool counts = line.kind == LineStart::kCloseBrace || line.kind == LineStart::kCode;
      if (statement_starts_only && line.kind == LineStart::kCode && !line.starts_statement) counts = false;
      widths.push_back(counts ? line.indent : IndentIndex::kSkip);
    }
    if (statement_starts_only) {
      for (const BracketToken& t : scan.brackets) {
        const auto l = static_cast<std::size_t>(t.at.line - 1);
        if (t.ch == '{' && t.first_on_line && !t.in_directive && scan.lines[l].kind == LineStart::kCode) {
          widths[l] = scan.lines[l].indent;
        }
      }
    }
    return widths;
  }

  // Labels indented more than a column: those of a switch's cases.
std::vector<int> LabelWidths(const ScanResult& scan) {
    std::vector<int> widths;
    widths.reserve(scan.lines.size());
    for (const LineInfo& line : scan.lines) {
      widths.push_back(line.kind == LineStart::kLabel && line.indent > 1 ? line.indent : IndentIndex::kSkip);
    }
    return widths;
  }

  // The first bracket of each line (an index into the brackets; their
  // number for a line without any), lines counted from 1, and one more.
std::vector<std::size_t> FirstBracketOfLine(const ScanResult& scan) {
    std::vector<std::size_t> first(scan.lines.size() + 2, scan.brackets.size());
    for (std::size_t i = scan.brackets.size(); i-- > 0;) first[static_cast<std::size_t>(scan.brackets[i].at.line)] = i;
    for (std::size_t l = first.size() - 1; l-- > 0;) first[l] = std::min(first[l], first[l + 1]);
    return first;
  }

std::vector<int> LastConditionals(const ScanResult& scan) {
    std::vector<int> last(scan.lines.size(), -1);
    std::size_t d = 0;
    int seen = -1;
    for (std::size_t l = 0; l < scan.lines.size(); ++l) {
      for (; d < scan.directives.size() && static_cast<std::size_t>(scan.directives[d].line - 1) <= l; ++d) {
        if (scan.directives[d].role != Directive::Role::kOther) seen = static_cast<int>(d);
      }
      last[l] = seen;
    }
    return last;
  }

// Braces on lines of their own after a head (not at the margin): those
// right of the head at the indentation of the block's first line, against
// the others (at the head's indentation, or left of the block's first line).
bool IndentedBraces(const ScanResult& scan, const IndentIndex& code_lines) {
  int indented = 0;
  int other = 0;
  for (const BracketToken& t : scan.brackets) {
    if (t.ch != '{' || !t.first_on_line || t.in_directive || CulpritBasis::IsInitializer(t)) continue;
    const int own = scan.lines[static_cast<std::size_t>(t.at.line - 1)].indent;
    if (t.statement_line >= t.at.line || own == 0) continue;  // a function's brace tells nothing
    if (scan.lines[static_cast<std::size_t>(t.statement_line - 1)].indent >= own) {
      ++other;  // at its head's indentation (Allman)
      continue;
    }
    const int body = code_lines.NextAtMost(t.at.line - 1, IndentIndex::kSkip - 1);
    if (body < 0) continue;
    const LineInfo& line = scan.lines[static_cast<std::size_t>(body)];
    if (line.kind != LineStart::kCode) continue;
    ++(line.indent == own ? indented : other);
  }
  return indented > other;
}

// Per line (0-based): the next line that begins with code (as code_lines
// counts them), or -1.
std::vector<int> NextCodeLines(const ScanResult& scan) {
  std::vector<int> next(scan.lines.size(), -1);
  int seen = -1;
  for (std::size_t l = scan.lines.size(); l-- > 0;) {
    next[l] = seen;
    const LineStart kind = scan.lines[l].kind;
    if (kind == LineStart::kCode || kind == LineStart::kCloseBrace) seen = static_cast<int>(l);
  }
  return next;
}

// Pairs whose '}' begins a line and whose block's lines stand deeper than
// the line that opened it: '}' at that line's indentation against '}' at
// the block's lines'.
bool ClosersAtBody(const CulpritBasis& b) {
  int at_head = 0;
  int at_body = 0;
  for (std::size_t i = 0; i < b.scan.brackets.size(); ++i) {
    const BracketToken& close = b.scan.brackets[i];
    if (close.ch != '}' || !close.first_on_line || close.in_directive) continue;
    const int p = b.base.partner[i];
    if (p == BracketProblem::kNone || IsInsertion(p)) continue;
    const BracketToken& open = b.scan.brackets[static_cast<std::size_t>(p)];
    if (open.in_directive || CulpritBasis::IsInitializer(open)) continue;
    const int head = b.Line(open.first_on_line ? open.at.line : open.statement_line).indent;
    const int body = b.BodyIndent(open, close.at.line);
    if (body <= head + 1) continue;  // says nothing
    const int own = b.Line(close.at.line).indent;
    if (own >= head - 1 && own <= head + 1) {
      ++at_head;
    } else if (own >= body - 1 && own <= body + 1) {
      ++at_body;
    }
  }
  // One pair is no style: the pair that a lost brace shifts ("{" over a
  // body begun without one, its '}' at the body's indentation) would make
  // one.
  return at_body > at_head && at_body >= 2;
}

}  // namespace

CulpritBasis::CulpritBasis(const ScanResult& scan, const MatchResult& base, std::string_view text)
    : scan(scan), base(base), text(text), text_size(static_cast<std::uint32_t>(text.size())),
      statements(Widths(scan, /*statement_starts_only=*/true)),
      code_lines(Widths(scan, /*statement_starts_only=*/false)),
      labels(LabelWidths(scan)),
      last_code_line(LastCodeLines(scan)),
      directives(DirectivesUpTo(scan)),
      first_of_line(FirstBracketOfLine(scan)),
      last_conditional(LastConditionals(scan)),
      indented_braces(IndentedBraces(scan, code_lines)),
      next_code_line(NextCodeLines(scan)) {
  closers_at_body = ClosersAtBody(*this);
  facts = FindStatementFacts(scan, base, text);
  for (std::size_t k = 0; k < scan.brackets.size(); ++k) {
    const BracketToken& t = scan.brackets[k];
    if (t.ch == '{' && !t.in_directive && AfterStatementKeyword(text, t.at.offset)) braces_before_paren.push_back(k);
  }
}

int CulpritBasis::BodyIndent(const BracketToken& open, int close_line) const {
  const int body = next_code_line[static_cast<std::size_t>(open.at.line - 1)];  // 0-based
  if (body < 0 || body + 1 >= close_line) return -1;
  return scan.lines[static_cast<std::size_t>(body)].indent;
}

int CulpritBasis::CloserIndent(const BracketToken& open, int close_line) const {
  const int head = Line(open.first_on_line ? open.at.line : open.statement_line).indent;
  if (!closers_at_body) return head;
  const int body = BodyIndent(open, close_line);
  return body > head ? body : head;
}

Position CulpritBasis::At(std::uint32_t offset, int line) const {
  return Position{offset, line, static_cast<int>(offset - Line(line).start) + 1};
}

std::int64_t CulpritBasis::PartnerOffset(std::size_t i) const {
  const int p = base.partner[i];
  if (p == BracketProblem::kNone || IsInsertion(p)) return -1;
  return scan.brackets[static_cast<std::size_t>(p)].at.offset;
}

bool CulpritBasis::IsInitializer(const BracketToken& t) {
  return t.in_parens || t.after == '=' || t.after == ',' || t.after == '(' || t.after == '[' || t.after == '{';
}

bool CulpritBasis::BeginsBareBlock(const BracketToken& t) const {
  if (t.ch != '{' || !t.first_on_line || t.in_directive || t.statement_line != t.at.line) return false;
  if (t.after != ';' && t.after != '}') return false;
  // After a directive, the head may stand in another branch.
  const int before = t.at.line >= 2 ? last_code_line[static_cast<std::size_t>(t.at.line - 2)] : -1;
  return before >= 0 && directives[static_cast<std::size_t>(t.at.line - 1)] == directives[static_cast<std::size_t>(before) + 1];
}

void AddStrongOpener(const BracketToken& u, const Position& at, std::vector<BraceCandidate>* out) {
  BraceCandidate c;
  c.insertion.ch = '{';
  c.insertion.at = at;
  c.strong = true;
  c.source_offset = u.at.offset;
  out->push_back(c);
}

bool CulpritBasis::HoldsRow(const LineInfo& line) {
  return line.kind == LineStart::kCode || (line.kind == LineStart::kComment && line.first_code >= 0);
}

std::size_t CulpritBasis::FirstTokenFrom(std::int64_t offset) const {
  const auto it = std::lower_bound(scan.brackets.begin(), scan.brackets.end(), offset,
                                   [](const BracketToken& t, std::int64_t o) { return t.at.offset < o; });
  return static_cast<std::size_t>(it - scan.brackets.begin());
}

std::size_t CulpritBasis::TokenAt(std::int64_t offset) const {
  const std::size_t k = FirstTokenFrom(offset);
  return k < scan.brackets.size() && scan.brackets[k].at.offset == offset ? k : scan.brackets.size();
}

Position CulpritBasis::PositionOf(std::uint32_t offset) const { return PositionAmong(scan.lines, offset); }

bool CulpritBasis::CancelsDoubled(const Insertion& i) const {
  if (i.ch != '}') return false;
  const std::size_t k = TokenAt(i.at.offset);
  if (k == 0 || k == scan.brackets.size()) return false;
  const BracketToken& t = scan.brackets[k];
  return t.ch == '{' && t.after == '{' && scan.brackets[k - 1].ch == '{' && !t.in_directive;
}

bool CulpritBasis::EndsWithHead(int line) const {
  const LineInfo& info = scan.lines[static_cast<std::size_t>(line)];
  if (info.last_code < 0) return false;
  if (info.last_byte != ')') {
    const std::string_view word = WordBefore(text, static_cast<std::size_t>(info.last_code) + 1);
    return word == "else" || word == "do";
  }
  const std::size_t after = first_of_line[static_cast<std::size_t>(line) + 2];
  if (after == 0) return false;
  const BracketToken& close = scan.brackets[after - 1];
  if (close.ch != ')' || static_cast<std::int64_t>(close.at.offset) != info.last_code) return false;
  const int open = base.partner[after - 1];
  return open != BracketProblem::kNone && !IsInsertion(open) && scan.brackets[static_cast<std::size_t>(open)].head;
}

int CulpritBasis::NearRow(int from, int step) const {
  constexpr int kMaxGap = 8;
  const int count = static_cast<int>(scan.lines.size());
  for (int l = from, k = 0; l >= 0 && l < count && k < kMaxGap; l += step, ++k) {
    const LineInfo& line = scan.lines[static_cast<std::size_t>(l)];
    if (HoldsRow(line)) return l;
    if (line.kind != LineStart::kBlank && line.kind != LineStart::kComment) return -1;
  }
  return -1;
}

}  // namespace diag
