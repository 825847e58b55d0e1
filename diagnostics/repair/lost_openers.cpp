// LostOpenerCandidates (culprit_basis.h): the places where a '}' without
// an opener most likely lost its '{'. Each '}' of code is looked at once.
// One that begins its line asks the indentation for its statement's head,
// the last line left of it, and lost_head_openers.h for the place after
// that head; one that follows code on its line is a row's, an
// initializer's or an expression's (lost_row_openers.h and the shapes
// below); and the keywords around every '}' have their say
// (lost_keyword_openers.h). The places are returned in the text's order,
// each once.
#include "diagnostics/repair/culprit_basis.h"
#include "diagnostics/repair/lost_head_openers.h"
#include "diagnostics/repair/lost_keyword_openers.h"
#include "diagnostics/repair/lost_row_openers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace diag {

namespace {

class LostOpeners {
 public:
  explicit LostOpeners(const CulpritBasis& basis)
      : b_(basis),
        heads_(basis),
        rows_(basis),
        keywords_(basis),
        first_opener_(FirstOpener(basis.scan)) {}

  std::vector<BraceCandidate> Find() const {
    std::vector<BraceCandidate> out;
    keywords_.AddAfterLinkageSpecifications(&out);
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& u = b_.scan.brackets[i];
      if (u.ch != '}' || u.in_directive) continue;
      keywords_.Add(i, &out);
      if (!u.first_on_line) {
        if ((i < first_opener_ || EndsOneExpression(i)) && !u.in_parens && b_.PartnerOffset(i) < 0) {
          AddAtTextStart(u, &out);
        }
        AddLostStatementExpressionOpener(i, &out);
        rows_.Add(i, &out);
        AddBeforeLastItem(i, &out);  // after a row's own guess: a row begins before its items
        continue;
      }
      const int width = b_.Line(u.at.line).indent;
      // Where braces stand at their blocks' indentation, the head is the
      // last line left of the '}'.
      int head = b_.indented_braces && width > 0 ? b_.code_lines.PrevAtMost(u.at.line - 1, width - 1)
                                                 : b_.code_lines.PrevAtMost(u.at.line - 1, width);  // 0-based
      if (head < 0) continue;
      // A '}' indented like the block's own lines (Whitesmiths style) closes
      // the block of the last line left of it. A statement's head at the
      // '}''s indentation that has no body yet ("for (...)" over a body
      // never opened) may have lost it too: both are tried.
      if (b_.scan.lines[static_cast<std::size_t>(head)].indent == width &&
          b_.code_lines.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1) == head &&
          b_.scan.lines[static_cast<std::size_t>(head)].kind == LineStart::kCode) {
        const int unfinished = b_.EndsWithHead(head) ? head : -1;
        head = b_.code_lines.PrevAtMost(u.at.line - 1, width - 1);
        if (unfinished >= 0) heads_.Add(i, unfinished, &out);
        if (head < 0) continue;
      }
      heads_.Add(i, head, &out);
    }
    std::stable_sort(out.begin(), out.end(), [](const BraceCandidate& a, const BraceCandidate& b) {
      return a.insertion.at.offset < b.insertion.at.offset;
    });
    // Rules that agree on a place name it once.
    std::vector<BraceCandidate> unique;
    for (const BraceCandidate& c : out) {
      if (!unique.empty() && unique.back().insertion.at.offset == c.insertion.at.offset &&
          unique.back().strong == c.strong) {
        unique.back().doubled = unique.back().doubled || c.doubled;
        unique.back().always_tried = unique.back().always_tried || c.always_tried;
        continue;
      }
      unique.push_back(c);
    }
    return unique;
  }

  static std::size_t FirstOpener(const ScanResult& scan) {
    for (std::size_t i = 0; i < scan.brackets.size(); ++i) {
      if (scan.brackets[i].ch == '{' && !scan.brackets[i].in_directive) return i;
    }
    return scan.brackets.size();
  }

  // A '}' that ends a line's code with no '{' anywhere before it (a macro's
  // body "{ int t = a; \\\n  a = b; b = t; }" read on its own): the
  // brace went at the start of the text.
  // Whether bracket i is the text's last, no statement ends before it and
  // no brace opens on the first line (an initializer's body "{n, f, {0} }"
  // read on its own, not a table whose first row lost its brace).
  bool EndsOneExpression(std::size_t i) const {
    const BracketToken& u = b_.scan.brackets[i];
    if (i + 1 != b_.scan.brackets.size()) return false;
    if (!b_.scan.semicolons.empty() && b_.scan.semicolons.front().offset < u.at.offset) return false;
    const int first = b_.code_lines.NextAtMost(-1, IndentIndex::kSkip - 1);  // 0-based
    if (first < 0) return false;
    for (std::size_t k = b_.first_of_line[static_cast<std::size_t>(first) + 1];
         k < b_.first_of_line[static_cast<std::size_t>(first) + 2]; ++k) {
      if (b_.scan.brackets[k].ch == '{') return false;
    }
    return true;
  }

  void AddAtTextStart(const BracketToken& u, std::vector<BraceCandidate>* out) const {
    const int first = b_.code_lines.NextAtMost(-1, IndentIndex::kSkip - 1);  // 0-based
    if (first < 0 || first + 1 > u.at.line) return;
    BraceCandidate c;
    c.insertion.ch = '{';
    c.insertion.at = b_.At(static_cast<std::uint32_t>(b_.scan.lines[static_cast<std::size_t>(first)].first_code), first + 1);
    c.strong = true;
    c.doubled = true;  // tried first: nothing earlier can be the place
    c.source_offset = u.at.offset;
    out->push_back(c);
  }

  // "({ int t = x; t; })" that lost its '{': a '}' right before the ')'
  // of a '(' that no '{' follows; the brace went just after the '('.
  void AddLostStatementExpressionOpener(std::size_t i, std::vector<BraceCandidate>* out) const {
    const BracketToken& u = b_.scan.brackets[i];
    if (i + 1 >= b_.scan.brackets.size()) return;
    const BracketToken& close = b_.scan.brackets[i + 1];
    if (close.ch != ')' || close.at.line != u.at.line || close.in_directive) return;
    const int p = b_.base.partner[i + 1];
    if (p == BracketProblem::kNone || IsInsertion(p)) return;
    const auto k = static_cast<std::size_t>(p);
    const BracketToken& open = b_.scan.brackets[k];
    if (open.ch != '(' || b_.scan.brackets[k + 1].ch == '{' || b_.PartnerOffset(i) >= 0) return;
    AddStrongOpener(u, b_.At(open.at.offset + 1, open.at.line), out);
  }

  // "{\n  a, b, 0}\n}": a '}' that ends a line holding no '{' and closes
  // a '{' that begins an earlier line, while the next line back at that
  // brace's indentation begins with a '}' of its own, lost its '{' on its
  // line.
  void AddBeforeLastItem(std::size_t i, std::vector<BraceCandidate>* out) const {
    const BracketToken& u = b_.scan.brackets[i];
    const LineInfo& line = b_.Line(u.at.line);
    if (line.last_code != static_cast<std::int64_t>(u.at.offset) || line.first_byte == '{') return;
    const int p = b_.base.partner[i];
    if (p == BracketProblem::kNone || IsInsertion(p)) return;
    const BracketToken& open = b_.scan.brackets[static_cast<std::size_t>(p)];
    if (!open.first_on_line || open.in_directive || open.at.line >= u.at.line) return;
    for (std::size_t k = b_.first_of_line[static_cast<std::size_t>(u.at.line)]; k < i; ++k) {
      if (b_.scan.brackets[k].ch == '{') return;
    }
    const int width = b_.Line(open.at.line).indent;
    const int next = b_.code_lines.NextAtMost(open.at.line - 1, width);  // 0-based
    if (next + 1 <= u.at.line) return;
    const LineInfo& after = b_.scan.lines[static_cast<std::size_t>(next)];
    if (after.kind != LineStart::kCloseBrace || after.indent != width) return;
    // Items that follow a brace ending its line go on over lines, and the
    // brace went before the last; a line that goes on a row's first items
    // ("{\"a\", 1,\n 0, 0}") is a row that lost its own.
    std::size_t at = u.at.offset;
    if (b_.Line(open.at.line).last_code == static_cast<std::int64_t>(open.at.offset)) {
      while (at > static_cast<std::size_t>(line.first_code) && b_.text[at - 1] != ',') --at;
      while (at < u.at.offset && (b_.text[at] == ' ' || b_.text[at] == '\t')) ++at;
    } else {
      at = static_cast<std::size_t>(line.first_code);
    }
    AddStrongOpener(u, b_.At(static_cast<std::uint32_t>(at), u.at.line), out);
  }

 private:
  const CulpritBasis& b_;
  LostHeadOpeners heads_;
  LostRowOpeners rows_;
  LostKeywordOpeners keywords_;
  std::size_t first_opener_;  // the first '{' of code, or the number of brackets
};

}  // namespace

std::vector<BraceCandidate> LostOpenerCandidates(const CulpritBasis& basis) { return LostOpeners(basis).Find(); }

}  // namespace diag
