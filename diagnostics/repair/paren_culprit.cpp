#include "diagnostics/repair/paren_culprit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace diag {

namespace {

constexpr int kMaxWalk = 512;
constexpr int kTracked = 32;  // brackets deep the walk remembers where they opened

class ParenWalk {
  // The brackets open at a point of the walk: open[0] is the walk's opener,
  // open[d] the one at depth d (as far as kTracked).
  struct Nest {
    std::size_t open[kTracked + 1] = {};
    int depth = 0;
  };

 public:
  explicit ParenWalk(const ScanResult& scan)
      : scan_(scan), opener_run_end_(OpenerRunEnds(scan)) {}

  // The place for the closer of opener `token`, if the walk finds one.
  bool Find(std::size_t token, ParenGuess* guess) const {
    const BracketToken& open = scan_.brackets[token];
    const auto& semis = scan_.semicolons;
    auto semi = std::upper_bound(semis.begin(), semis.end(), open.at.offset,
                                 [](std::uint32_t offset, const Position& p) { return offset < p.offset; });
    int depth = 0;
    int line = open.at.line;  // of the last code the walk passed
    int start_depth = 0;      // the depth at the start of `line` (0 on the opener's)
    Nest nest;
    nest.open[0] = token;
    std::size_t k = token + 1;
    for (int steps = 0; steps < kMaxWalk; ++steps) {
      const bool more_tokens = k < scan_.brackets.size();
      const bool at_semicolon = semi != semis.end() && (!more_tokens || semi->offset < scan_.brackets[k].at.offset);
      if (!at_semicolon && !more_tokens) return false;
      const Position& next = at_semicolon ? *semi : scan_.brackets[k].at;
      nest.depth = depth;
      if (next.line > line && LineEndStops(open, line, next.line, nest, start_depth, &steps, guess)) return true;
      if (at_semicolon) {
        if (depth == 0) return Stop(open, *semi, true, guess);
        if (semi->line != line) start_depth = depth;
        line = semi->line;
        ++semi;
        continue;
      }
      const std::size_t run = OpenersBefore(k, semi == semis.end() ? UINT32_MAX : semi->offset);
      if (run > 1 && scan_.brackets[k].at.line == line) {
        // Openers on the walk's line, each a step deeper: taken at once.
        for (std::size_t i = 0; i < run && depth + 1 + static_cast<int>(i) <= kTracked; ++i) {
          nest.open[static_cast<std::size_t>(depth) + 1 + i] = k + i;
        }
        depth += static_cast<int>(std::min<std::size_t>(run, kMaxWalk));
        steps += static_cast<int>(std::min<std::size_t>(run - 1, kMaxWalk));
        k += run;
        continue;
      }
      const BracketToken& t = scan_.brackets[k++];
      if (t.in_directive) continue;
      if (t.at.line != line) start_depth = depth;
      line = t.at.line;
      switch (t.ch) {
        case '(':
        case '[':
          ++depth;
          if (depth <= kTracked) nest.open[static_cast<std::size_t>(depth)] = k - 1;
          break;
        case '{':
          if (depth == 0 && OpensBody(t)) return Stop(open, t.at, true, guess);
          ++depth;
          if (depth <= kTracked) nest.open[static_cast<std::size_t>(depth)] = k - 1;
          break;
        default:  // a closer
          if (depth == 0) return Stop(open, t.at, false, guess);
          --depth;
          break;
      }
    }
    return false;
  }

 private:
  const LineInfo& Line(int number) const { return scan_.lines[static_cast<std::size_t>(number - 1)]; }

  static bool RunOpener(const BracketToken& t) { return (t.ch == '(' || t.ch == '[') && !t.in_directive; }

  // Per token: where the run of '(' and '[' (outside directives, on one
  // line) that starts at it ends; the token itself when it opens none.
  static std::vector<std::uint32_t> OpenerRunEnds(const ScanResult& scan) {
    const std::vector<BracketToken>& b = scan.brackets;
    std::vector<std::uint32_t> end(b.size());
    for (std::size_t i = b.size(); i-- > 0;) {
      if (!RunOpener(b[i])) {
        end[i] = static_cast<std::uint32_t>(i);
      } else if (i + 1 < b.size() && RunOpener(b[i + 1]) && b[i + 1].at.line == b[i].at.line) {
        end[i] = end[i + 1];
      } else {
        end[i] = static_cast<std::uint32_t>(i + 1);
      }
    }
    return end;
  }

  // How many tokens from `k` on are openers of one run before offset `limit`.
  std::size_t OpenersBefore(std::size_t k, std::uint32_t limit) const {
    const auto first = scan_.brackets.begin() + static_cast<std::ptrdiff_t>(k);
    const auto last = scan_.brackets.begin() + static_cast<std::ptrdiff_t>(opener_run_end_[k]);
    const auto before = std::lower_bound(first, last, limit,
                                         [](const BracketToken& t, std::uint32_t at) { return t.at.offset < at; });
    return static_cast<std::size_t>(before - first);
  }

  // The walk, `depth` deep after the opener, leaves line `from` (which it
  // entered `start_depth` deep) for code on line `to`. At depth 0 the
  // expression ended at the end of `from` when a statement head's condition
  // is complete there ("if (f(x)" then the statement). At any depth it ended
  // at the last code line before one that stands no deeper than the
  // opener's line (a new statement, or the next row of a table, where the
  // arguments would go on deeper), and a bracket opened on `from` lost its
  // closer when the lines after it come back to the indentation of `from`
  // (the next argument of the call that `from` belongs to) or line up just
  // past a bracket further out (see AlignsOutside).
  bool LineEndStops(const BracketToken& open, int from, int to, const Nest& nest, int start_depth, int* steps,
                    ParenGuess* guess) const {
    const int depth = nest.depth;
    const LineInfo& here = Line(from);
    if (here.last_code < 0) return false;
    const Position end = EndOf(from);
    if (depth == 0 && open.head && ConditionEnds(from, to)) return Stop(open, end, true, guess);
    // Lines between `from` and `to` (without brackets) go on the expression
    // as long as they stand deeper and line up under no bracket further out;
    // the first that does not ends it after the last code line before it.
    // (A '}' that comes back at depth closes a brace the walk passed.)
    const int open_indent = Line(open.at.line).indent;
    Position last_end = end;
    char last_byte = here.last_byte;
    for (int l = from + 1; l <= to && *steps < kMaxWalk; ++l, ++*steps) {
      const LineInfo& line = Line(l);
      if (!IsCodeLine(line)) continue;
      if (AlignsOutside(nest, from, line.indent)) return Stop(open, last_end, true, guess);
      // After a line that ends with an opener, its contents come.
      const bool may_stop =
          (depth == 0 || line.kind != LineStart::kCloseBrace) && last_byte != '(' && last_byte != '[';
      last_byte = line.last_byte;
      if (may_stop && line.indent <= open_indent) return Stop(open, last_end, true, guess);
      if (may_stop && depth > start_depth && line.indent <= here.indent) return Stop(open, last_end, true, guess);
      last_end = EndOf(l);
    }
    return false;
  }

  // A condition spread over lines has an operator or a comma at the end of
  // one line or at the start of the next ("&& b", "|| c", "== 0", "? x").
  static bool EndsOpen(char c) {
    switch (c) {
      case ',': case '&': case '|': case '+': case '-': case '*': case '/': case '%': case '<': case '>':
      case '=': case '?': case ':': case '!': case '^': case '~': case '(': case '[':
        return true;
      default:
        return false;
    }
  }
  static bool BeginsAsOperand(char c) {
    switch (c) {
      case '&': case '|': case '/': case '%': case '<': case '>': case '=': case '?': case ':': case '!':
      case '^': case '.':
        return false;
      default:
        return true;
    }
  }

  // A statement head's condition is complete at the end of line `from` when
  // nothing there or at the start of the next code line (before `to`) goes
  // on with it: "if (!quiet" then the statement on the next line.
  bool ConditionEnds(int from, int to) const {
    if (EndsOpen(Line(from).last_byte)) return false;
    for (int l = from + 1; l <= to && l - from <= kMaxWalk; ++l) {
      if (IsCodeLine(Line(l))) return BeginsAsOperand(Line(l).first_byte);
    }
    return false;
  }

  // Where a line's continuation stands when it lines up with the arguments
  // of bracket `token`: just past it.
  int ArgumentColumn(std::size_t token) const {
    const BracketToken& t = scan_.brackets[token];
    const LineInfo& line = Line(t.at.line);
    return line.indent + static_cast<int>(t.at.offset - static_cast<std::uint32_t>(line.first_code)) + 1;
  }

  // The next line lines up with the arguments of a bracket further out than
  // those that line `from` opened and left open: these lost their closers
  // on `from` ("printf (\"%d\", *(int *p,", then the next argument under
  // the first).
  bool AlignsOutside(const Nest& nest, int from, int indent) const {
    if (nest.depth < 1 || nest.depth > kTracked) return false;
    for (int d = nest.depth; d >= 0; --d) {
      const std::size_t token = nest.open[static_cast<std::size_t>(d)];
      if (ArgumentColumn(token) == indent) return d < nest.depth;
      if (scan_.brackets[token].at.line != from) return false;
    }
    return false;
  }

  static bool IsCodeLine(const LineInfo& line) {
    return line.kind == LineStart::kCode || line.kind == LineStart::kLabel || line.kind == LineStart::kCloseBrace;
  }

  // Just past the last code of line `number` (which has code).
  Position EndOf(int number) const {
    const LineInfo& line = Line(number);
    return Position{static_cast<std::uint32_t>(line.last_code + 1), number,
                    static_cast<int>(line.last_code + 1 - line.start) + 1};
  }

  // A body's '{' stands alone at the end of its line or at its start (a
  // compound literal's or an initializer's is followed by its elements).
  bool OpensBody(const BracketToken& t) const {
    return t.first_on_line || Line(t.at.line).last_code == static_cast<std::int64_t>(t.at.offset);
  }

  static bool Stop(const BracketToken& open, const Position& at, bool statement_end, ParenGuess* guess) {
    // An index rarely spans lines: past its line, the opener's own line is
    // the better answer.
    if (open.ch == '[' && at.line != open.at.line) return false;
    guess->at = at;
    guess->confidence = statement_end && at.line == open.at.line ? Confidence::kHigh : Confidence::kMedium;
    return true;
  }

  const ScanResult& scan_;
  std::vector<std::uint32_t> opener_run_end_;
};

}  // namespace

std::vector<ParenGuess> GuessMissingParens(const ScanResult& scan, const MatchResult& match) {
  std::vector<ParenGuess> guesses;
  bool any = false;
  for (const BracketProblem& p : match.problems) any = any || p.kind == BracketProblemKind::kNeverClosed;
  if (!any) return guesses;
  const ParenWalk walk(scan);
  for (const BracketProblem& p : match.problems) {
    if (p.kind != BracketProblemKind::kNeverClosed || IsInsertion(p.item)) continue;
    const auto token = static_cast<std::size_t>(p.item);
    const BracketToken& t = scan.brackets[token];
    if ((t.ch != '(' && t.ch != '[') || t.in_directive) continue;
    ParenGuess guess;
    guess.token = p.item;
    if (walk.Find(token, &guess)) guesses.push_back(guess);
  }
  std::sort(guesses.begin(), guesses.end(),
            [](const ParenGuess& a, const ParenGuess& b) { return a.token < b.token; });
  return guesses;
}

}  // namespace diag
