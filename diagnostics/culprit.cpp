#include "diagnostics/culprit.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "diagnostics/indent_index.h"

namespace diag {

namespace {

// Each trial re-runs the matcher; the cap keeps a badly indented file linear.
constexpr int kMaxTrials = 24;

struct Candidate {
  Insertion insertion;
  bool strong = false;
  bool doubled = false;            // the second of two braces in a row
  std::int64_t source_offset = 0;  // of the bracket that suggested it
};

class CulpritSearch {
 public:
  CulpritSearch(const ScanResult& scan, const MatchResult& base, std::uint32_t text_size)
      : scan_(scan), base_(base), text_size_(text_size),
        statements_(Widths(scan, /*statement_starts_only=*/true)),
        code_lines_(Widths(scan, /*statement_starts_only=*/false)),
        last_code_line_(LastCodeLines(scan)),
        directives_(DirectivesUpTo(scan)),
        first_of_line_(FirstBracketOfLine(scan)) {}

  CulpritGuess Run() {
    int balance = 0;
    for (const BracketToken& t : scan_.brackets) {
      if (t.ch == '{') ++balance;
      if (t.ch == '}') --balance;
    }
    if (balance == 0) return {};
    std::vector<Candidate> candidates = balance > 0 ? LostClosers() : LostOpeners();
    NearestFirst(&candidates, balance > 0);
    const auto wanted = static_cast<std::size_t>(balance > 0 ? balance : -balance);

    CulpritGuess guess;
    std::size_t problems = BraceProblems(base_, {});
    std::size_t strong = 0;
    for (const Candidate& c : candidates) strong += c.strong ? 1 : 0;
    // Rounds: each takes the candidate that leaves the fewest brace problems
    // and, among those, the fewest pairs at odds with the indentation (an
    // assumed brace before the real place also balances, by shifting every
    // pair up to it, but pairs braces at different indentations).
    std::vector<bool> taken(candidates.size(), false);
    int trials = 0;
    while (guess.insertions.size() < wanted && trials < kMaxTrials * 2) {
      std::size_t best = candidates.size();
      std::size_t best_problems = problems;
      std::size_t best_mismatches = 0;
      std::vector<Insertion> best_trial;
      int round_trials = 0;
      for (std::size_t i = 0; i < candidates.size() && round_trials < kMaxTrials; ++i) {
        if (!candidates[i].strong || taken[i]) continue;
        std::vector<Insertion> trial = guess.insertions;
        trial.push_back(candidates[i].insertion);
        std::sort(trial.begin(), trial.end(),
                  [](const Insertion& a, const Insertion& b) { return a.at.offset < b.at.offset; });
        ++round_trials;
        const MatchResult match = MatchBrackets(scan_.brackets, trial);
        const std::size_t left = BraceProblems(match, trial);
        if (left >= problems) continue;
        const std::size_t mismatches = Mismatches(match);
        if (best == candidates.size() || left < best_problems ||
            (left == best_problems && mismatches < best_mismatches)) {
          best = i;
          best_problems = left;
          best_mismatches = mismatches;
          best_trial = std::move(trial);
        }
      }
      trials += round_trials;
      if (best == candidates.size()) break;
      taken[best] = true;
      problems = best_problems;
      guess.insertions = std::move(best_trial);
    }
    if (guess.insertions.empty()) {
      guess.confidence = Confidence::kLow;
    } else if (strong == guess.insertions.size() && problems == 0) {
      guess.confidence = Confidence::kHigh;
    } else {
      guess.confidence = Confidence::kMedium;
    }
    return guess;
  }

 private:
  // Problems that concern a brace; the others are no guess's business.
  std::size_t BraceProblems(const MatchResult& match, const std::vector<Insertion>& insertions) const {
    auto is_brace = [&](int ref) {
      if (ref == BracketProblem::kNone) return false;
      const char c = IsInsertion(ref) ? insertions[static_cast<std::size_t>(InsertionIndex(ref))].ch
                                      : scan_.brackets[static_cast<std::size_t>(ref)].ch;
      return c == '{' || c == '}';
    };
    std::size_t count = 0;
    for (const BracketProblem& p : match.problems) {
      const bool wrong_for_brace = p.kind == BracketProblemKind::kWrongCloser && is_brace(p.other);
      if (is_brace(p.item) || wrong_for_brace) ++count;
    }
    return count;
  }

  // Pairs of real braces whose '}' begins a line at another indentation
  // than the line that opened the block (the '{' line when the brace begins
  // it, else the statement's first line).
  std::size_t Mismatches(const MatchResult& match) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < scan_.brackets.size(); ++i) {
      const BracketToken& close = scan_.brackets[i];
      if (close.ch != '}' || !close.first_on_line || close.in_directive) continue;
      const int p = match.partner[i];
      if (p == BracketProblem::kNone || IsInsertion(p)) continue;
      const BracketToken& open = scan_.brackets[static_cast<std::size_t>(p)];
      // A '{' right after another says nothing of its own about indentation.
      if (open.in_directive || open.after == '{') continue;
      const int expected = Line(open.first_on_line ? open.at.line : open.statement_line).indent;
      // One column apart still counts as alike: "} else" that lost its '}'
      // keeps the blank after it.
      const int difference = Line(close.at.line).indent - expected;
      if (difference > 1 || difference < -1) ++count;
    }
    return count;
  }

  // Any insertion before the real place shifts the pairs up to it and may
  // balance as well, so candidates are tried from where the plain nesting
  // answer points: for a lost '}', from the first '{' left open onwards (the
  // '}' went missing inside its block); for a lost '{', from the first '}'
  // without an opener backwards. Doubled braces go first: they need no
  // indentation to be seen.
  void NearestFirst(std::vector<Candidate>* candidates, bool lost_closer) const {
    std::int64_t pivot = -1;
    for (const BracketProblem& p : base_.problems) {
      if (IsInsertion(p.item)) continue;
      const BracketToken& t = scan_.brackets[static_cast<std::size_t>(p.item)];
      const bool wanted = lost_closer ? t.ch == '{' && p.kind == BracketProblemKind::kNeverClosed
                                      : t.ch == '}' && p.kind == BracketProblemKind::kUnmatchedCloser;
      if (wanted) {
        pivot = t.at.offset;
        break;
      }
    }
    if (pivot < 0) return;
    auto key = [&](const Candidate& c) {
      const std::int64_t at = c.source_offset;
      const bool near_side = lost_closer ? at >= pivot : at <= pivot;
      const std::int64_t distance = at >= pivot ? at - pivot : pivot - at;
      return std::make_tuple(c.doubled ? 0 : 1, near_side ? 0 : 1, distance);
    };
    std::stable_sort(candidates->begin(), candidates->end(),
                     [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
  }

  // Per line (0-based): the last line at or before it with code that is no
  // directive (or -1), and the directive lines up to it.
  static std::vector<int> LastCodeLines(const ScanResult& scan) {
    std::vector<int> last(scan.lines.size(), -1);
    int seen = -1;
    for (std::size_t l = 0; l < scan.lines.size(); ++l) {
      const LineInfo& line = scan.lines[l];
      if (line.last_code >= 0 && line.kind != LineStart::kDirective) seen = static_cast<int>(l);
      last[l] = seen;
    }
    return last;
  }
  static std::vector<int> DirectivesUpTo(const ScanResult& scan) {
    std::vector<int> count(scan.lines.size() + 1, 0);
    for (std::size_t l = 0; l < scan.lines.size(); ++l) {
      count[l + 1] = count[l] + (scan.lines[l].kind == LineStart::kDirective ? 1 : 0);
    }
    return count;
  }

  // Where a lost '}' goes when the block is back at its opening indentation
  // on line `back` (0-based; the number of lines at the end of the text):
  // before that line's code, unless a directive stands between it and the
  // block's last code (the '}' went before the directive), or the brace is
  // an initializer's, whose '}' ends the line of its last element; then just
  // after that last code. `own` is the opener's line, the earliest answer.
  Position LostCloserPlace(int back, int own, bool initializer) const {
    int l = back > 0 ? last_code_line_[static_cast<std::size_t>(back - 1)] : -1;
    if (l < own) l = own;
    const bool at_end = back >= static_cast<int>(scan_.lines.size());
    const bool directive_between = !at_end && directives_[static_cast<std::size_t>(back)] >
                                                  directives_[static_cast<std::size_t>(l) + 1];
    if (!at_end && !directive_between && !initializer) {
      return At(static_cast<std::uint32_t>(Line(back + 1).first_code), back + 1);
    }
    const LineInfo& info = scan_.lines[static_cast<std::size_t>(l)];
    return At(static_cast<std::uint32_t>(info.last_code + 1), l + 1);
  }

  // Lines that say something about nesting: code, and (when looking ahead
  // for where a block ends) only lines that begin a statement or a '}'.
  // A line that begins with '{' begins a block, which counts like the
  // beginning of a statement (a function's '{' after a header whose first
  // line is indented, as in Vim's sources).
  static std::vector<int> Widths(const ScanResult& scan, bool statement_starts_only) {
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

  // The first bracket of each line (an index into the brackets; their
  // number for a line without any), lines counted from 1, and one more.
  static std::vector<std::size_t> FirstBracketOfLine(const ScanResult& scan) {
    std::vector<std::size_t> first(scan.lines.size() + 2, scan.brackets.size());
    for (std::size_t i = scan.brackets.size(); i-- > 0;) first[static_cast<std::size_t>(scan.brackets[i].at.line)] = i;
    for (std::size_t l = first.size() - 1; l-- > 0;) first[l] = std::min(first[l], first[l + 1]);
    return first;
  }

  // A block that comes back on a line beginning with '{' ends before the
  // statement that this brace opens the body of ("static int\nf(void)\n{").
  int StatementOf(int back, int own) const {
    const std::size_t k = first_of_line_[static_cast<std::size_t>(back) + 1];
    if (k >= scan_.brackets.size()) return back;
    const BracketToken& t = scan_.brackets[k];
    if (t.ch != '{' || !t.first_on_line || t.at.line != back + 1) return back;
    const int head = t.statement_line - 1;
    return head > own && head < back ? head : back;
  }

  const LineInfo& Line(int number) const { return scan_.lines[static_cast<std::size_t>(number - 1)]; }

  Position At(std::uint32_t offset, int line) const {
    return Position{offset, line, static_cast<int>(offset - Line(line).start) + 1};
  }

  // The offset of the real bracket paired with token i, or -1.
  std::int64_t PartnerOffset(std::size_t i) const {
    const int p = base_.partner[i];
    if (p == BracketProblem::kNone || IsInsertion(p)) return -1;
    return scan_.brackets[static_cast<std::size_t>(p)].at.offset;
  }

  std::vector<Candidate> LostClosers() const {
    std::vector<Candidate> out;
    for (std::size_t i = 0; i < scan_.brackets.size(); ++i) {
      const BracketToken& t = scan_.brackets[i];
      if (t.ch != '{') continue;
      if (t.in_directive) {
        // Within a directive only the directive itself counts: a '{' that
        // its own logical line does not close.
        const int p = base_.partner[i];
        if (p != BracketProblem::kNone && !IsInsertion(p) &&
            scan_.brackets[static_cast<std::size_t>(p)].directive == t.directive) {
          continue;
        }
        Candidate c;
        c.insertion.ch = '}';
        c.insertion.at = scan_.directives[static_cast<std::size_t>(t.directive)].end;
        c.strong = true;
        out.push_back(c);
        continue;
      }
      // The braces of an initializer (or of a compound literal) hold no
      // statements: their lines are judged all alike, from the brace's own
      // line.
      const bool initializer = IsInitializer(t);
      const IndentIndex& lines = initializer ? code_lines_ : statements_;
      int width = Line(t.first_on_line || initializer ? t.at.line : t.statement_line).indent;
      const int own = t.at.line - 1;  // 0-based
      // The block's first line; a line that comes back to within half the
      // way from the block's indentation to the opening one counts as back
      // (so a "} else" that lost its '}' and kept the blank still counts).
      const int body = lines.NextAtMost(own, IndentIndex::kSkip - 1);
      const int body_width = body >= 0 ? scan_.lines[static_cast<std::size_t>(body)].indent : width;
      // Braces indented like the block's own lines (Whitesmiths style):
      // the block is the head's, and ends where code comes back to it.
      if (t.first_on_line && !initializer && body_width == width) {
        width = std::min(width, Line(t.statement_line).indent);
      }
      const int limit = body_width > width ? width + (body_width - width) / 2 : width;
      const int back = StatementOf(lines.NextAtMost(own, limit), own);
      const std::int64_t partner = PartnerOffset(i);
      Candidate c;
      c.insertion.ch = '}';
      if (back >= 0) {
        const LineInfo& line = scan_.lines[static_cast<std::size_t>(back)];
        if (line.kind == LineStart::kCloseBrace && line.indent >= width) continue;
        if (partner >= 0 && partner < line.first_code) continue;
        c.insertion.at = LostCloserPlace(back, own, initializer);
      } else {
        if (partner >= 0) continue;
        c.insertion.at = LostCloserPlace(static_cast<int>(scan_.lines.size()), own, initializer);
      }
      const bool deep_body = body >= 0 && body != back;
      const bool code_after = Line(t.at.line).last_code > static_cast<std::int64_t>(t.at.offset);
      c.strong = deep_body || code_after;
      c.source_offset = t.at.offset;
      out.push_back(c);
    }
    AddDoubledBraces(&out);
    return out;
  }

  // "if (x) { {": a '{' right after another of a statement (not of an
  // initializer, where "{{" is common), whose surplus brace an assumed '}'
  // between the two cancels.
  void AddDoubledBraces(std::vector<Candidate>* out) const {
    for (std::size_t i = 1; i < scan_.brackets.size(); ++i) {
      const BracketToken& first = scan_.brackets[i - 1];
      const BracketToken& second = scan_.brackets[i];
      if (first.ch != '{' || second.ch != '{' || second.after != '{' || first.in_directive || second.in_directive) {
        continue;
      }
      if (IsInitializer(first)) continue;
      Candidate c;
      c.insertion.ch = '}';
      c.insertion.at = second.at;
      c.strong = true;
      c.doubled = true;
      c.source_offset = second.at.offset;
      out->push_back(c);
    }
  }

  static bool IsInitializer(const BracketToken& t) {
    return t.in_parens || t.after == '=' || t.after == ',' || t.after == '(' || t.after == '[' || t.after == '{';
  }

  std::vector<Candidate> LostOpeners() const {
    // The brackets of each line, to follow a statement head's parentheses.
    const std::vector<std::size_t>& first_of_line = first_of_line_;

    std::vector<Candidate> out;
    for (std::size_t i = 0; i < scan_.brackets.size(); ++i) {
      const BracketToken& u = scan_.brackets[i];
      if (u.ch != '}' || u.in_directive) continue;
      if (!u.first_on_line) {
        AddLostRowOpener(i, first_of_line, &out);
        continue;
      }
      const int width = Line(u.at.line).indent;
      int head = code_lines_.PrevAtMost(u.at.line - 1, width);  // 0-based
      if (head < 0) continue;
      // A '}' indented like the block's own lines (Whitesmiths style) closes
      // the block of the last line left of it.
      if (scan_.lines[static_cast<std::size_t>(head)].indent == width &&
          code_lines_.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1) == head &&
          scan_.lines[static_cast<std::size_t>(head)].kind == LineStart::kCode) {
        head = code_lines_.PrevAtMost(u.at.line - 1, width - 1);
        if (head < 0) continue;
      }
      const std::int64_t partner = PartnerOffset(i);
      if (partner >= static_cast<std::int64_t>(scan_.lines[static_cast<std::size_t>(head)].start)) continue;

      // The head ends where its parentheses close: "if (a &&\n    b)".
      int end = head + 1;  // 1-based
      int depth = 0;
      bool has_brace = false;
      for (;;) {
        for (std::size_t k = first_of_line[static_cast<std::size_t>(end)];
             k < first_of_line[static_cast<std::size_t>(end) + 1]; ++k) {
          const BracketToken& b = scan_.brackets[k];
          if (b.in_directive) continue;
          if (b.ch == '(' || b.ch == '[') ++depth;
          if (b.ch == ')' || b.ch == ']') --depth;
          if (b.ch == '{') has_brace = true;
        }
        if (depth <= 0 || end + 1 >= u.at.line) break;
        ++end;
      }
      const LineInfo& line = Line(end);
      Candidate c;
      c.insertion.ch = '{';
      const std::uint32_t offset =
          line.last_code >= 0 ? static_cast<std::uint32_t>(line.last_code + 1) : line.start;
      c.insertion.at = At(offset, end);
      c.strong = !has_brace;
      c.source_offset = u.at.offset;
      out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Candidate& a, const Candidate& b) {
      return a.insertion.at.offset < b.insertion.at.offset;
    });
    return out;
  }

  // A row of a table ("  {"a", 1},") that lost its '{': a line that ends a
  // brace it did not open, beside a line at its indentation that begins
  // with '{'. The '{' goes before the line's code.
  void AddLostRowOpener(std::size_t i, const std::vector<std::size_t>& first_of_line,
                        std::vector<Candidate>* out) const {
    const BracketToken& u = scan_.brackets[i];
    const LineInfo& info = Line(u.at.line);
    if (info.kind != LineStart::kCode) return;
    // The brace it closes now must stand before its line.
    if (PartnerOffset(i) >= static_cast<std::int64_t>(info.start)) return;
    AddSurplusCloserLine(i, first_of_line, out);
    auto begins_row = [&](int other) {  // 0-based line
      if (other < 0) return false;
      const std::size_t k = first_of_line[static_cast<std::size_t>(other) + 1];
      if (k >= scan_.brackets.size()) return false;
      const BracketToken& b = scan_.brackets[k];
      // One column apart still counts: "{ "a", 1}," that lost its '{' may
      // keep the blank after it.
      const int difference = scan_.lines[static_cast<std::size_t>(other)].indent - info.indent;
      return b.at.line == other + 1 && b.ch == '{' && b.first_on_line && difference >= -1 && difference <= 1;
    };
    const int before = code_lines_.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
    const int after = code_lines_.NextAtMost(u.at.line - 1, IndentIndex::kSkip - 1);
    if (!begins_row(before) && !begins_row(after)) return;
    Candidate c;
    c.insertion.ch = '{';
    c.insertion.at = At(static_cast<std::uint32_t>(info.first_code), u.at.line);
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
  }

  // "x = { { a }, b } };": a line that closes more braces than it opens,
  // none of them at its start, has most likely lost a '{' of its own; it
  // goes before the line's first '{' (the line is what counts).
  void AddSurplusCloserLine(std::size_t i, const std::vector<std::size_t>& first_of_line,
                            std::vector<Candidate>* out) const {
    const BracketToken& u = scan_.brackets[i];
    const auto line = static_cast<std::size_t>(u.at.line);
    int balance = 0;
    std::size_t first_open = scan_.brackets.size();
    std::size_t last_close = i;
    for (std::size_t k = first_of_line[line]; k < first_of_line[line + 1]; ++k) {
      const BracketToken& b = scan_.brackets[k];
      if (b.in_directive) return;
      if (b.ch == '{') {
        ++balance;
        if (first_open == scan_.brackets.size()) first_open = k;
      } else if (b.ch == '}') {
        --balance;
        last_close = k;
      }
    }
    // Once per line, at its last '}'. A line with no '{' is a row's end,
    // unless it is a whole statement ("x = 0 };" lost the '{' of "= {").
    if (balance >= 0 || last_close != i) return;
    const LineInfo& info = Line(u.at.line);
    if (first_open == scan_.brackets.size() && !info.starts_statement) return;
    Candidate c;
    c.insertion.ch = '{';
    c.insertion.at = first_open < scan_.brackets.size()
                         ? scan_.brackets[first_open].at
                         : At(static_cast<std::uint32_t>(info.first_code), u.at.line);
    c.strong = true;
    c.source_offset = u.at.offset;
    out->push_back(c);
  }

  const ScanResult& scan_;
  const MatchResult& base_;
  std::uint32_t text_size_;
  IndentIndex statements_;  // lines that begin a statement or with '}'
  IndentIndex code_lines_;  // every line that begins with code
  std::vector<int> last_code_line_;  // see LastCodeLines
  std::vector<int> directives_;      // see DirectivesUpTo
  std::vector<std::size_t> first_of_line_;  // see FirstBracketOfLine
};

}  // namespace

CulpritGuess GuessMissingBraces(const ScanResult& scan, const MatchResult& base,
                                std::uint32_t text_size) {
  return CulpritSearch(scan, base, text_size).Run();
}

}  // namespace diag
