#include "diagnostics/repair/culprit_basis.h"

#include "diagnostics/scan/c_words.h"
#include "diagnostics/repair/placement_grammar.h"

#include <algorithm>
#include <cctype>

namespace diag {

namespace {

class LostClosers {
 public:
  explicit LostClosers(const CulpritBasis& basis) : b_(basis) {}

  std::vector<BraceCandidate> Find() const {
    std::vector<BraceCandidate> out;
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& t = b_.scan.brackets[i];
      if (t.ch != '{') continue;
      if (t.in_directive) {
        // Within a directive only the directive itself counts: a '{' that
        // its own logical line does not close.
        const int p = b_.base.partner[i];
        if (p != BracketProblem::kNone && !IsInsertion(p) &&
            b_.scan.brackets[static_cast<std::size_t>(p)].directive == t.directive) {
          continue;
        }
        BraceCandidate c;
        c.insertion.ch = '}';
        c.insertion.at = b_.scan.directives[static_cast<std::size_t>(t.directive)].end;
        c.strong = true;
        out.push_back(c);
        continue;
      }
      // The braces of an initializer (or of a compound literal) hold no
      // statements: their lines are judged all alike, from the brace's own
      // line.
      const bool initializer = CulpritBasis::IsInitializer(t);
      // A type's body at the margin ("enum e {", "struct s {") holds
      // declarations: any line back at the margin ends it ("};" too).
      const auto after = static_cast<unsigned char>(t.after);
      const bool type_body = !initializer && (std::isalnum(after) || after == '_') &&
                             b_.Line(t.statement_line).indent == 0 && t.statement_line == t.at.line;
      const IndentIndex& lines = initializer || type_body ? b_.code_lines : b_.statements;
      int width = b_.Line(t.first_on_line || initializer ? t.at.line : t.statement_line).indent;
      const int own = t.at.line - 1;  // 0-based
      // The block's first line; a line that comes back to within half the
      // way from the block's indentation to the opening one counts as back
      // (so a "} else" that lost its '}' and kept the blank still counts).
      const int body = lines.NextAtMost(own, IndentIndex::kSkip - 1);
      const int body_width = body >= 0 ? b_.scan.lines[static_cast<std::size_t>(body)].indent : width;
      // Braces indented like the block's own lines (Whitesmiths style):
      // the block is the head's, and ends where code comes back to it.
      const int brace_width = width;
      if (t.first_on_line && !initializer && body_width == width) {
        width = std::min(width, b_.Line(t.statement_line).indent);
      }
      const int limit = body_width > width ? width + (body_width - width) / 2 : width;
      // A case label after the block's first line ends the block too,
      // unless the block is a switch's, with its labels before that line.
      int back_line = lines.NextAtMost(own, limit);
      if (!initializer && body >= 0) {
        const int first_label = b_.labels.NextAtMost(own, limit);
        const int label = b_.labels.NextAtMost(body, limit);
        if (first_label >= body && label >= 0 && (back_line < 0 || label < back_line)) back_line = label;
      }
      if (!initializer) back_line = PastElses(i, back_line, lines, limit);
      const int back = StatementOf(back_line, own);
      const std::int64_t partner = b_.PartnerOffset(i);
      BraceCandidate c;
      c.insertion.ch = '}';
      if (back >= 0) {
        const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(back)];
        // A '}' left of where this brace's own '}' would stand closes
        // another block.
        if (line.kind == LineStart::kCloseBrace && line.indent >= (b_.indented_braces ? brace_width : width)) continue;
        if (partner >= 0 && partner < line.first_code) continue;
        c.insertion.at = LostCloserPlace(back, own, initializer);
      } else {
        if (partner >= 0) continue;
        c.insertion.at = LostCloserPlace(static_cast<int>(b_.scan.lines.size()), own, initializer);
      }
      const bool deep_body = body >= 0 && body != back;
      const bool code_after = b_.Line(t.at.line).last_code > static_cast<std::int64_t>(t.at.offset);
      c.strong = deep_body || code_after;
      c.source_offset = t.at.offset;
      out.push_back(c);
      if (!initializer && !type_body) AddFlatBodyEnd(t, own, body, width, back, &out);
    }
    AddDoubledBraces(&out);
    AddSurplusRowBraces(&out);
    AddBeforeInitializersEnd(&out);
    return out;
  }

  // A block whose lines stand at its head's own indentation, as a
  // beginner writes "for (...) {" over lines that are not indented: the
  // indentation cannot say where it ends but where code comes back left of
  // the head, or at a '}' as far left (a function's at the margin: at the
  // end of the text). Tried beside the indentation's own
  // place, as a guess of its own (never sure).
  void AddFlatBodyEnd(const BracketToken& t, int own, int body, int width, int back,
                      std::vector<BraceCandidate>* out) const {
    if (body < 0 || b_.indented_braces) return;
    if (b_.scan.lines[static_cast<std::size_t>(body)].indent != width) return;
    // A function's body at the margin ends, at the latest, with the text.
    const int left = width > 0 ? b_.statements.NextAtMost(own, width - 1)
                     : t.after == ')'  ? static_cast<int>(b_.scan.lines.size())
                                       : -1;
    if (left < 0 || left == back) return;
    const int end = left < static_cast<int>(b_.scan.lines.size()) ? StatementOf(left, own) : left;
    BraceCandidate c;
    c.insertion.ch = '}';
    c.insertion.at = LostCloserPlace(end, own, false);
    c.strong = true;
    c.idiom = true;
    c.source_offset = t.at.offset;
    out->push_back(c);
  }

  // "= {" holds no ';' of its own: an initializer whose first ';' after
  // it stands at its level and begins a line ("NULL\n;" after the rows of
  // "char *t[] = {") lost its '}' just before that ';'.
  void AddBeforeInitializersEnd(std::vector<BraceCandidate>* out) const {
    const std::vector<Position>& semicolons = b_.scan.semicolons;
    const std::vector<std::size_t> innermost = InnermostAtSemicolons();
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& t = b_.scan.brackets[i];
      if (t.ch != '{' || t.after != '=' || t.in_directive) continue;
      const auto end = std::lower_bound(semicolons.begin(), semicolons.end(), t.at.offset,
                                        [](const Position& p, std::uint32_t at) { return p.offset < at; });
      // Only where the ';' begins its line: elsewhere the brace that does
      // not pair is as likely one too many.
      if (end == semicolons.end() || b_.Line(end->line).first_code != static_cast<std::int64_t>(end->offset)) continue;
      if (innermost[static_cast<std::size_t>(end - semicolons.begin())] != i) continue;
      BraceCandidate c;
      c.insertion.ch = '}';
      c.insertion.at = *end;
      c.strong = true;
      c.doubled = true;  // tried first: C allows no other place
      c.source_offset = t.at.offset;
      out->push_back(c);
    }
  }

  // Per ';' of code: the innermost bracket open there (brackets of code
  // nest by count, any closer closing the innermost), or the number of
  // brackets when none is. One pass over both.
  std::vector<std::size_t> InnermostAtSemicolons() const {
    const std::vector<Position>& semicolons = b_.scan.semicolons;
    const std::size_t none = b_.scan.brackets.size();
    std::vector<std::size_t> innermost(semicolons.size(), none);
    std::vector<std::size_t> open;
    std::size_t k = 0;
    for (std::size_t s = 0; s < semicolons.size(); ++s) {
      for (; k < b_.scan.brackets.size() && b_.scan.brackets[k].at.offset < semicolons[s].offset; ++k) {
        const BracketToken& b = b_.scan.brackets[k];
        if (b.in_directive) continue;
        if (IsOpener(b.ch)) {
          open.push_back(k);
        } else if (!open.empty()) {
          open.pop_back();
        }
      }
      if (!open.empty()) innermost[s] = open.back();
    }
    return innermost;
  }

  // "if (x) { {": a '{' right after another of a statement (not of an
  // initializer, where "{{" is common), whose surplus brace an assumed '}'
  // between the two cancels.
  void AddDoubledBraces(std::vector<BraceCandidate>* out) const {
    for (std::size_t i = 1; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& first = b_.scan.brackets[i - 1];
      const BracketToken& second = b_.scan.brackets[i];
      if (first.ch != '{' || second.ch != '{' || second.after != '{' || first.in_directive || second.in_directive) {
        continue;
      }
      if (CulpritBasis::IsInitializer(first)) continue;
      BraceCandidate c;
      c.insertion.ch = '}';
      c.insertion.at = second.at;
      c.strong = true;
      c.doubled = true;
      c.source_offset = second.at.offset;
      out->push_back(c);
    }
  }


  // A table row ("{ ERR_PACK(a, {b), "text" },") with a second '{' that
  // code follows on its line and that closes only on a later line: the
  // rows of a table close what they open within themselves, so the brace
  // is one too many; an assumed '}' right after it cancels it.
  void AddSurplusRowBraces(std::vector<BraceCandidate>* out) const {
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& t = b_.scan.brackets[i];
      if (t.ch != '{' || t.first_on_line || t.in_directive || !CulpritBasis::IsInitializer(t)) continue;
      const LineInfo& line = b_.Line(t.at.line);
      if (line.last_code <= static_cast<std::int64_t>(t.at.offset)) continue;
      const BracketToken& first = b_.scan.brackets[b_.first_of_line[static_cast<std::size_t>(t.at.line)]];
      if (first.ch != '{' || !first.first_on_line || first.at.line != t.at.line) continue;
      const int p = b_.base.partner[i];
      if (p != BracketProblem::kNone && !IsInsertion(p) &&
          b_.scan.brackets[static_cast<std::size_t>(p)].at.line == t.at.line) {
        continue;
      }
      BraceCandidate c;
      c.insertion.ch = '}';
      c.insertion.at = b_.At(t.at.offset + 1, t.at.line);
      c.strong = true;
      c.doubled = true;
      c.source_offset = t.at.offset;
      out->push_back(c);
    }
  }

 private:
  // Where a lost '}' goes when the block is back at its opening indentation
  // on line `back` (0-based; the number of lines at the end of the text):
  // before that line's code, unless a directive stands between it and the
  // block's last code (the '}' went before the directive), or the brace is
  // an initializer's, whose '}' ends the line of its last element; then just
  // after that last code. `own` is the opener's line, the earliest answer.
  Position LostCloserPlace(int back, int own, bool initializer) const {
    constexpr int kMaxLabels = 16;
    int l = back > 0 ? b_.last_code_line[static_cast<std::size_t>(back - 1)] : -1;
    if (l < own) l = own;
    const bool at_end = back >= static_cast<int>(b_.scan.lines.size());
    if (!at_end && !initializer && l > own && b_.scan.lines[static_cast<std::size_t>(l)].kind == LineStart::kLabel) {
      // Labels between the block's last code and the line back at its
      // indentation ("out:" of a goto) begin what follows the block.
      int first = l;
      for (int k = 0; k < kMaxLabels; ++k) {
        const int before = b_.last_code_line[static_cast<std::size_t>(first - 1)];
        if (before <= own || b_.scan.lines[static_cast<std::size_t>(before)].kind != LineStart::kLabel) break;
        first = before;
      }
      const bool directive_after = b_.directives[static_cast<std::size_t>(back)] >
                                   b_.directives[static_cast<std::size_t>(first) + 1];
      if (!directive_after) {
        return b_.At(static_cast<std::uint32_t>(b_.scan.lines[static_cast<std::size_t>(first)].first_code), first + 1);
      }
    }
    const bool directive_between = !at_end && b_.directives[static_cast<std::size_t>(back)] >
                                                  b_.directives[static_cast<std::size_t>(l) + 1];
    if (!at_end && !directive_between && !initializer) {
      return b_.At(static_cast<std::uint32_t>(b_.Line(back + 1).first_code), back + 1);
    }
    const LineInfo& info = b_.scan.lines[static_cast<std::size_t>(l)];
    return b_.At(static_cast<std::uint32_t>(info.last_code + 1), l + 1);
  }

  // An else follows only the '}' of an if's block: the block of brace `i`
  // (of another statement) that comes back on a line beginning with else
  // ends where code comes back after the else's statement.
  int PastElses(std::size_t i, int back_line, const IndentIndex& lines, int limit) const {
    constexpr int kMaxElses = 8;
    if (BlockHead(b_, b_.base, i) == "if") return back_line;
    for (int k = 0; k < kMaxElses && back_line >= 0; ++k) {
      const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(back_line)];
      if (line.first_code < 0 || !WordFollows(b_.text, static_cast<std::size_t>(line.first_code), "else")) break;
      back_line = lines.NextAtMost(back_line, limit);
    }
    return back_line;
  }

  // A block that comes back on a line beginning with '{' ends before the
  // statement that this brace opens the body of ("static int\nf(void)\n{").
  int StatementOf(int back, int own) const {
    const std::size_t k = b_.first_of_line[static_cast<std::size_t>(back) + 1];
    if (k >= b_.scan.brackets.size()) return back;
    const BracketToken& t = b_.scan.brackets[k];
    if (t.ch != '{' || !t.first_on_line || t.at.line != back + 1 || CulpritBasis::IsInitializer(t)) return back;
    const int head = t.statement_line - 1;
    return head > own && head < back ? head : back;
  }

  const CulpritBasis& b_;
};

}  // namespace

std::vector<BraceCandidate> LostCloserCandidates(const CulpritBasis& basis) { return LostClosers(basis).Find(); }

}  // namespace diag
