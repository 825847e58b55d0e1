// What the culprit search knows of a text: its lines and brackets indexed
// for the questions the search asks (see culprit.h), and a candidate place
// for a missing brace. Building it is linear in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/indent_index.h"
#include "diagnostics/scan/scan_types.h"
#include "diagnostics/repair/statement_facts.h"

namespace diag {

// A place where a brace may be missing, to be tried as an assumed one.
struct BraceCandidate {
  Insertion insertion;
  bool strong = false;             // the indentation points here
  bool doubled = false;            // the second of two braces in a row
  bool always_tried = false;       // tried beyond the nearest kMaxTrials too
  bool idiom = false;              // a beginner's idiom points here, not the indentation
  bool last_resort = false;        // taken only over places whose assumed braces break C's grammar
  std::int64_t source_offset = 0;  // of the bracket that suggested it
};

struct CulpritBasis {
  CulpritBasis(const ScanResult& scan, const MatchResult& base, std::string_view text);

  const LineInfo& Line(int number) const { return scan.lines[static_cast<std::size_t>(number - 1)]; }
  // The position of `offset` on `line` (from 1).
  Position At(std::uint32_t offset, int line) const;
  // The offset of the real bracket paired with token i by the plain nesting, or -1.
  std::int64_t PartnerOffset(std::size_t i) const;
  // The braces of an initializer or a compound literal hold no statements.
  static bool IsInitializer(const BracketToken& t);
  // A '{' that begins its line right after a statement's end or a block's,
  // no head before it and no directive between ("x = 1;\n{"): a block of
  // its own, or a brace typed too many.
  bool BeginsBareBlock(const BracketToken& t) const;
  // A line a table's row may begin on: code, or code after a comment
  // ("/* 3 */ {4, 6},").
  static bool HoldsRow(const LineInfo& line);
  // The nearest line from `from` (0-based) on, in `step`'s direction, that
  // may hold a row, past lines of blanks and comments only; -1 if there is
  // none within a few lines.
  int NearRow(int from, int step) const;
  // The first bracket token at or after `offset`, or the number of tokens.
  std::size_t FirstTokenFrom(std::int64_t offset) const;
  // The bracket token at `offset`, or the number of tokens when none is.
  std::size_t TokenAt(std::int64_t offset) const;
  // The position (line and column) of the byte at `offset`.
  Position PositionOf(std::uint32_t offset) const;
  // Whether the assumed brace `i` is a '}' put right before the second of
  // two '{' in a row ("{ {"): it stands for that brace taken out, so the
  // two cancel and the first brace keeps the block.
  bool CancelsDoubled(const Insertion& i) const;
  // Whether line `line` (0-based) ends with a statement's head that a body
  // must follow: the ')' of an if, for, while or switch, or else or do.
  bool EndsWithHead(int line) const;

  const ScanResult& scan;
  const MatchResult& base;   // the plain nesting answer
  std::string_view text;     // the scanned text
  std::uint32_t text_size;
  IndentIndex statements;    // lines that begin a statement, a block or with '}'
  IndentIndex code_lines;    // every line that begins with code
  IndentIndex labels;        // lines that begin with a label, indented (not a goto's at the margin)
  std::vector<int> last_code_line;        // per line (0-based): the last line up to it with code, no directive
  std::vector<int> directives;            // directive lines before each line (0-based), and in all
  std::vector<std::size_t> first_of_line; // per line (from 1): its first bracket; one more line at the end
  // Per line (0-based): the last conditional directive up to it (an index
  // into scan.directives), or -1.
  std::vector<int> last_conditional;
  // Whether the text mostly indents the braces of its statements like the
  // lines of their blocks (Whitesmiths style: "if (x)\n  {\n  y;\n  }").
  bool indented_braces = false;
  // Per line (0-based): the next line that begins with code, or -1.
  std::vector<int> next_code_line;
  // Whether the text mostly puts a block's '}' at the indentation of the
  // block's lines, deeper than the line that opened it ("if (x) {\n\ty;\n\t}",
  // as Gay's dtoa.c does), rather than at that line's.
  bool closers_at_body = false;
  // The jumps and main's final return (statement_facts.h).
  StatementFacts facts;
  // The '{' tokens between a statement's keyword and its '(' ("if{(n>0){"),
  // in text order: one too many wherever the braces pair.
  std::vector<std::size_t> braces_before_paren;

  // The indentation at which the '}' of the block opened by `open` stands
  // in this text's style, for a '}' that begins line `close_line` (from 1):
  // the line that opened the block (the '{' line when the brace begins it,
  // else the statement's first line), or, where closers stand at their
  // blocks' lines, the block's first line when it lies before the '}'.
  int CloserIndent(const BracketToken& open, int close_line) const;
  // The indentation of the block's first line after `open`'s line when it
  // lies before line `close_line` (from 1), or -1.
  int BodyIndent(const BracketToken& open, int close_line) const;
};

// The braces of code in text order, the assumed ones of a trial among them,
// for the passes that ask which blocks are open at places of the text. An
// assumed brace goes before the token at its place; a '}' that cancels a
// doubled '{' (CulpritBasis::CancelsDoubled) takes that '{' out instead.
class BraceWalk {
 public:
  static constexpr std::size_t kAssumed = SIZE_MAX;  // the '{' opened is an assumed one

  // `insertions` in text order; both must outlive the walk.
  BraceWalk(const CulpritBasis& basis, const std::vector<Insertion>& insertions)
      : basis_(basis), insertions_(insertions) {}

  // Goes on past every brace before `offset` (and an assumed one at it),
  // calling open(k) for a '{' (k its token, or kAssumed) and close() for a
  // '}'. Offsets asked for go forward.
  template <class Open, class Close>
  void To(std::uint32_t offset, Open open, Close close) {
    const std::vector<BracketToken>& tokens = basis_.scan.brackets;
    for (;;) {
      const std::uint32_t token_at = k_ < tokens.size() ? tokens[k_].at.offset : UINT32_MAX;
      if (n_ < insertions_.size() && insertions_[n_].at.offset <= token_at && insertions_[n_].at.offset <= offset) {
        const Insertion& i = insertions_[n_++];
        if (basis_.CancelsDoubled(i)) cancelled_ = i.at.offset;
        else if (i.ch == '{') open(kAssumed);
        else close();
        continue;
      }
      if (token_at >= offset) return;
      const BracketToken& t = tokens[k_];
      if (!t.in_directive && t.ch == '{' && t.at.offset != cancelled_) open(k_);
      if (!t.in_directive && t.ch == '}') close();
      ++k_;
    }
  }

 private:
  const CulpritBasis& basis_;
  const std::vector<Insertion>& insertions_;
  std::size_t k_ = 0;  // the next token
  std::size_t n_ = 0;  // the next assumed brace
  std::uint32_t cancelled_ = UINT32_MAX;
};

// A '{' lost at `at`, for the '}' `u` without an opener: a place the shape
// of the code names.
void AddStrongOpener(const BracketToken& u, const Position& at, std::vector<BraceCandidate>* out);

// Where braces that lost their '}' most likely lost it (culprit.h), and
// doubled braces.
std::vector<BraceCandidate> LostCloserCandidates(const CulpritBasis& basis);
// Where '}' that lost their '{' most likely lost it, table rows and
// initializers included.
std::vector<BraceCandidate> LostOpenerCandidates(const CulpritBasis& basis);

}  // namespace diag
