#include "diagnostics/repair/guess_confidence.h"

#include <string_view>

#include "diagnostics/repair/placement_grammar.h"
#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

// How the text's blocks are indented, with the assumed braces in place.
struct BlockIndents {
  int indented = 0;  // blocks whose first line stands deeper than the line that opened them
  int flat = 0;      // blocks whose first line does not ("{for (...)\n scanf(...);")
  // Lines that begin a statement left of the first line of the block they
  // stand in ("for (...) {\n\t\ta;\nfor (...)" at the margin inside a
  // function).
  int left = 0;
};

// One walk over the lines, keeping the blocks of statements open at each
// as `match` pairs the braces (`insertions` the assumed ones).
BlockIndents MeasureBlockIndents(const CulpritBasis& basis, const std::vector<Insertion>& insertions,
                                 const MatchResult& match) {
  struct Open {
    int close_line;  // from 1; past the last line when never closed
    int body_indent;
  };
  std::vector<Open> open;
  BlockIndents count;
  const int lines = static_cast<int>(basis.scan.lines.size());
  for (int l = 1; l <= lines; ++l) {
    while (!open.empty() && open.back().close_line <= l) open.pop_back();
    const LineInfo& line = basis.Line(l);
    if (!open.empty() && line.kind == LineStart::kCode && line.starts_statement && line.first_byte != '{' &&
        line.indent < open.back().body_indent) {
      ++count.left;
    }
    const std::size_t end = basis.first_of_line[static_cast<std::size_t>(l) + 1];
    for (std::size_t k = basis.first_of_line[static_cast<std::size_t>(l)]; k < end; ++k) {
      const BracketToken& t = basis.scan.brackets[k];
      if (t.ch != '{' || t.in_directive || CulpritBasis::IsInitializer(t)) continue;
      const int p = match.partner[k];
      int close_line = lines + 1;
      if (p != BracketProblem::kNone) {
        close_line = IsInsertion(p) ? insertions[static_cast<std::size_t>(InsertionIndex(p))].at.line
                                    : basis.scan.brackets[static_cast<std::size_t>(p)].at.line;
      }
      const int body = basis.next_code_line[static_cast<std::size_t>(l - 1)];  // 0-based
      if (close_line <= l || body < 0 || body + 1 >= close_line) continue;
      const LineInfo& first = basis.scan.lines[static_cast<std::size_t>(body)];
      // A switch's cases may stand left of the statements under them.
      int body_indent = first.indent;
      for (int b = l; b < body; ++b) {
        const LineInfo& label = basis.scan.lines[static_cast<std::size_t>(b)];
        if (label.kind == LineStart::kLabel && label.indent < body_indent) body_indent = label.indent;
      }
      open.push_back(Open{close_line, body_indent});
      if (first.kind != LineStart::kCode || first.first_byte == '{') continue;
      const bool own_line = t.first_on_line && !(basis.indented_braces && t.statement_line < t.at.line);
      ++(first.indent > basis.Line(own_line ? t.at.line : t.statement_line).indent ? count.indented : count.flat);
    }
  }
  return count;
}

// At most one block, or fewer than a third, begins flat, and no line
// stands left of its block.
bool IndentationHolds(const BlockIndents& b) {
  return b.left == 0 && (b.flat <= 1 || b.flat * 3 < b.flat + b.indented);
}

// Whether a comment between `from` and the next code holds a '}' (no
// other byte there can): the brace the guess puts back may have been
// commented out with the code around it ("/* ... return 0;\n} */").
bool CommentBeforeNextCodeHoldsABrace(std::string_view text, std::size_t from) {
  return text.substr(from, NextCode(text, from) - from).find('}') != std::string_view::npos;
}

bool IsLoop(std::string_view head) { return head == "for" || head == "while" || head == "do"; }

}  // namespace

Confidence ConfidenceOf(const CulpritBasis& basis, const std::vector<Insertion>& insertions,
                        const MatchResult& match, const GuessEvidence& evidence) {
  if (insertions.empty()) return Confidence::kLow;
  if (evidence.strong_places != insertions.size() || evidence.problems_left != 0 ||
      evidence.assumed_violations != 0 || evidence.by_statements) {
    return Confidence::kMedium;
  }
  if (!IndentationHolds(MeasureBlockIndents(basis, insertions, match))) return Confidence::kMedium;
  // The braces an assumed '}' closes.
  for (std::size_t k = 0; k < basis.scan.brackets.size(); ++k) {
    const BracketToken& open = basis.scan.brackets[k];
    const int p = match.partner[k];
    if (open.ch != '{' || p == BracketProblem::kNone || !IsInsertion(p)) continue;
    const Insertion& close = insertions[static_cast<std::size_t>(InsertionIndex(p))];
    if (basis.BeginsBareBlock(open)) return Confidence::kMedium;
    if (CommentBeforeNextCodeHoldsABrace(basis.text, close.at.offset)) return Confidence::kMedium;
    if (close.at.line == basis.facts.mains_return_line && IsLoop(BlockHead(basis, match, k))) {
      return Confidence::kMedium;
    }
  }
  return Confidence::kHigh;
}

}  // namespace diag
