#include "diagnostics/culprit_basis.h"

#include <algorithm>

namespace diag {

namespace {

class LostOpeners {
 public:
  explicit LostOpeners(const CulpritBasis& basis) : b_(basis) {}

  std::vector<BraceCandidate> Find() const {
    // The brackets of each line, to follow a statement head's parentheses.
    const std::vector<std::size_t>& first_of_line = b_.first_of_line;

    std::vector<BraceCandidate> out;
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& u = b_.scan.brackets[i];
      if (u.ch != '}' || u.in_directive) continue;
      if (!u.first_on_line) {
        AddLostRowOpener(i, first_of_line, &out);
        continue;
      }
      const int width = b_.Line(u.at.line).indent;
      int head = b_.code_lines.PrevAtMost(u.at.line - 1, width);  // 0-based
      if (head < 0) continue;
      // A '}' indented like the block's own lines (Whitesmiths style) closes
      // the block of the last line left of it.
      if (b_.scan.lines[static_cast<std::size_t>(head)].indent == width &&
          b_.code_lines.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1) == head &&
          b_.scan.lines[static_cast<std::size_t>(head)].kind == LineStart::kCode) {
        head = b_.code_lines.PrevAtMost(u.at.line - 1, width - 1);
        if (head < 0) continue;
      }
      const std::int64_t partner = b_.PartnerOffset(i);
      if (partner >= static_cast<std::int64_t>(b_.scan.lines[static_cast<std::size_t>(head)].start)) continue;
      if (AddAtBranchStart(u, head, &out)) continue;

      // The head ends where its parentheses close: "if (a &&\n    b)".
      int end = head + 1;  // 1-based
      int depth = 0;
      bool has_brace = false;
      for (;;) {
        for (std::size_t k = first_of_line[static_cast<std::size_t>(end)];
             k < first_of_line[static_cast<std::size_t>(end) + 1]; ++k) {
          const BracketToken& b = b_.scan.brackets[k];
          if (b.in_directive) continue;
          if (b.ch == '(' || b.ch == '[') ++depth;
          if (b.ch == ')' || b.ch == ']') --depth;
          if (b.ch == '{') has_brace = true;
        }
        if (depth <= 0 || end + 1 >= u.at.line) break;
        ++end;
      }
      const LineInfo& line = b_.Line(end);
      BraceCandidate c;
      c.insertion.ch = '{';
      const std::uint32_t offset =
          line.last_code >= 0 ? static_cast<std::uint32_t>(line.last_code + 1) : line.start;
      c.insertion.at = b_.At(offset, end);
      c.strong = !has_brace;
      c.source_offset = u.at.offset;
      out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const BraceCandidate& a, const BraceCandidate& b) {
      return a.insertion.at.offset < b.insertion.at.offset;
    });
    return out;
  }

  // A '}' inside a branch of a conditional whose head line lies before the
  // branch began: the branch holds its block whole (branches are
  // alternatives), so the '{' was lost where the branch begins, after its
  // "#else" or "#if" line.
  bool AddAtBranchStart(const BracketToken& u, int head, std::vector<BraceCandidate>* out) const {
    const int d = b_.last_conditional[static_cast<std::size_t>(u.at.line - 1)];
    if (d < 0) return false;
    const Directive& directive = b_.scan.directives[static_cast<std::size_t>(d)];
    if (directive.role == Directive::Role::kEndsConditional || directive.line - 1 <= head) return false;
    BraceCandidate c;
    c.insertion.ch = '{';
    c.insertion.at = directive.end;
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
    return true;
  }

  // A row of a table ("  {"a", 1},") that lost its '{': a line that ends a
  // brace it did not open, beside a line at its indentation that begins
  // with '{'. The '{' goes before the line's code.
  void AddLostRowOpener(std::size_t i, const std::vector<std::size_t>& first_of_line,
                        std::vector<BraceCandidate>* out) const {
    const BracketToken& u = b_.scan.brackets[i];
    const LineInfo& info = b_.Line(u.at.line);
    if (info.kind != LineStart::kCode) return;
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
    const int before = b_.code_lines.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
    const int after = b_.code_lines.NextAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
    if (!begins_row(before) && !begins_row(after)) return;
    BraceCandidate c;
    c.insertion.ch = '{';
    c.insertion.at = b_.At(static_cast<std::uint32_t>(info.first_code), u.at.line);
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
  }

  // "x = { { a }, b } };": a line that closes more braces than it opens,
  // none of them at its start, has most likely lost a '{' of its own; it
  // goes before the line's first '{' (the line is what counts).
  void AddSurplusCloserLine(std::size_t i, const std::vector<std::size_t>& first_of_line,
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
    c.insertion.at = first_open < b_.scan.brackets.size()
                         ? b_.scan.brackets[first_open].at
                         : b_.At(static_cast<std::uint32_t>(info.first_code), u.at.line);
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
  }


 private:
  const CulpritBasis& b_;
};

}  // namespace

std::vector<BraceCandidate> LostOpenerCandidates(const CulpritBasis& basis) { return LostOpeners(basis).Find(); }

}  // namespace diag
