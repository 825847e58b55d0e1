#include "diagnostics/repair/culprit.h"

#include <string_view>

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "diagnostics/repair/culprit_basis.h"
#include "diagnostics/repair/guess_confidence.h"
#include "diagnostics/repair/placement_grammar.h"
#include "diagnostics/repair/placement_idioms.h"

namespace diag {

namespace {

// Each trial re-runs the matcher; the cap (per round, and apart for the
// idioms' candidates, of which a file may have one per block) keeps a badly
// indented file linear.
constexpr int kMaxTrials = 24;

class CulpritSearch {
 public:
  CulpritSearch(const ScanResult& scan, const MatchResult& base, std::string_view text) : b_(scan, base, text) {}

  CulpritGuess Run() {
    int balance = 0;
    for (const BracketToken& t : b_.scan.brackets) {
      if (t.ch == '{') ++balance;
      if (t.ch == '}') --balance;
    }
    if (balance == 0) return {};
    std::vector<BraceCandidate> candidates = balance > 0 ? LostCloserCandidates(b_) : LostOpenerCandidates(b_);
    NearestFirst(&candidates, balance > 0);
    const auto wanted = static_cast<std::size_t>(balance > 0 ? balance : -balance);
    constexpr std::size_t kMaxIdiomCopies = 3;
    if (balance > 0) {
      KeepDeadCodeWithin(candidates);
      AddIdiomCandidates(b_, std::min(wanted, kMaxIdiomCopies), &candidates);
      AddGrammarCandidates(b_, &candidates);
      AddSecondLoopCandidates(b_, &candidates);
      AddAfterReturnCandidates(b_, &candidates);
      AddBareBlockRemovals(b_, &candidates);
    } else {
      AddEarlyEndRemovals(b_, &candidates);
      AddUnbracedHeadOpeners(b_, &candidates);
    }

    CulpritGuess guess;
    std::size_t problems = BraceProblems(b_.base, {});
    std::size_t strong = 0;
    for (const BraceCandidate& c : candidates) strong += c.strong && !c.idiom ? 1 : 0;
    // Rounds: each takes the candidate whose braces C allows where they
    // stand (placement_grammar.h), then that leaves the fewest brace
    // problems, then that goes against the fewest idioms of beginners'
    // code (placement_idioms.h) and, among those, the fewest pairs at odds
    // with the indentation (an assumed brace before the real place also
    // balances, by shifting every pair up to it, but pairs braces at
    // different indentations), then the fewest of the idioms weighed after
    // the indentation; the indentation's own candidate before an idiom's at
    // the same place. A last resort (the '}' that ended a function too
    // early, taken out) is taken only over places whose own assumed braces
    // C rules out. How sure the guess is: guess_confidence.h.
    std::vector<bool> taken(candidates.size(), false);
    int trials = 0;
    std::size_t violations = 0;
    bool idiom_used = false;
    while (guess.insertions.size() < wanted && trials < kMaxTrials * 2) {
      std::size_t best = candidates.size();
      std::size_t best_violations = 0;
      std::size_t best_problems = problems;
      std::size_t best_idioms = 0;
      std::size_t best_assumed_violations = 0;
      std::size_t best_mismatches = 0;
      std::size_t best_late = 0;
      bool best_idiom = false;
      bool best_last_resort = false;
      std::vector<Insertion> best_trial;
      MatchResult best_match;
      int round_trials = 0;
      int idiom_trials = 0;  // the idioms' candidates have a cap of their own
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (!candidates[i].strong || taken[i]) continue;
        if (candidates[i].idiom) {
          if (idiom_trials >= kMaxTrials) continue;
          ++idiom_trials;
        } else if (round_trials >= kMaxTrials && !candidates[i].always_tried) {
          continue;
        }
        std::vector<Insertion> trial = guess.insertions;
        trial.push_back(candidates[i].insertion);
        std::sort(trial.begin(), trial.end(),
                  [](const Insertion& a, const Insertion& b) { return a.at.offset < b.at.offset; });
        ++round_trials;
        MatchResult match = MatchBrackets(b_.scan.brackets, trial);
        const std::size_t left = BraceProblems(match, trial);
        if (left >= problems) continue;
        const GrammarCount grammar = GrammarViolations(b_, match, trial);
        const std::size_t wrong = grammar.All();
        const IdiomCosts idiom_costs = IdiomCost(b_, match, trial);
        const std::size_t idioms = idiom_costs.program;
        const std::size_t late = idiom_costs.late;
        const std::size_t mismatches = Mismatches(match);
        const bool idiom = candidates[i].idiom;
        const bool last_resort = candidates[i].last_resort;
        // A last resort is weighed only against places whose own assumed
        // braces break C's grammar.
        bool better = best == candidates.size();
        if (!better && last_resort != best_last_resort) {
          better = last_resort ? best_assumed_violations > 0 && wrong < best_violations : grammar.assumed == 0 ||
                                                                                          wrong < best_violations;
        } else if (!better) {
          better = std::tie(wrong, left, idioms, mismatches, late, idiom) <
                   std::tie(best_violations, best_problems, best_idioms, best_mismatches, best_late, best_idiom);
        }
        if (better) {
          best = i;
          best_violations = wrong;
          best_assumed_violations = grammar.assumed;
          best_problems = left;
          best_idioms = idioms;
          best_mismatches = mismatches;
          best_late = late;
          best_idiom = idiom;
          best_last_resort = last_resort;
          best_trial = std::move(trial);
          best_match = std::move(match);
        }
      }
      trials += round_trials;
      if (best == candidates.size()) break;
      taken[best] = true;
      idiom_used = idiom_used || best_idiom;
      problems = best_problems;
      violations = best_assumed_violations;
      guess.insertions = std::move(best_trial);
      guess.match = std::move(best_match);
    }
    guess.by_statements = idiom_used;
    GuessEvidence evidence;
    evidence.strong_places = strong;
    evidence.problems_left = problems;
    evidence.assumed_violations = violations;
    evidence.by_statements = idiom_used;
    guess.confidence = ConfidenceOf(b_, guess.insertions, guess.match, evidence);
    return guess;
  }

 private:
  // Code after a return speaks of a lost '}' only within a block that the
  // indentation already says may have lost it: between a '{' and the place
  // its candidate gives. (Real code has such returns of its own, behind a
  // macro, say, far from the brace in question.)
  void KeepDeadCodeWithin(const std::vector<BraceCandidate>& candidates) {
    std::vector<DeadAfterReturn> kept;
    for (const DeadAfterReturn& d : b_.facts.dead) {
      const bool within = std::any_of(candidates.begin(), candidates.end(), [&](const BraceCandidate& c) {
        return c.insertion.ch == '}' && c.source_offset < static_cast<std::int64_t>(d.end) &&
               c.insertion.at.offset >= d.next;
      });
      if (within) kept.push_back(d);
    }
    b_.facts.dead = std::move(kept);
  }

  // Problems that concern a brace; the others are no guess's business.
  std::size_t BraceProblems(const MatchResult& match, const std::vector<Insertion>& insertions) const {
    auto is_brace = [&](int ref) {
      if (ref == BracketProblem::kNone) return false;
      const char c = IsInsertion(ref) ? insertions[static_cast<std::size_t>(InsertionIndex(ref))].ch
                                      : b_.scan.brackets[static_cast<std::size_t>(ref)].ch;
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
  // than the text's style gives it (CulpritBasis::CloserIndent: the line
  // that opened the block, or the block's lines), or that ends a line and
  // spans one at the opening line's indentation.
  std::size_t Mismatches(const MatchResult& match) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& close = b_.scan.brackets[i];
      if (close.ch != '}' || close.in_directive) continue;
      const int p = match.partner[i];
      if (p == BracketProblem::kNone || IsInsertion(p)) continue;
      const BracketToken& open = b_.scan.brackets[static_cast<std::size_t>(p)];
      if (!close.first_on_line) {
        if (SpansALineAtItsIndentation(open, close) || RowWithoutItsBrace(open, close)) ++count;
        continue;
      }
      // A '{' right after another says nothing of its own about indentation.
      if (open.in_directive || open.after == '{') continue;
      const int expected = b_.CloserIndent(open, close.at.line);
      // One column apart still counts as alike: "} else" that lost its '}'
      // keeps the blank after it.
      const int difference = b_.Line(close.at.line).indent - expected;
      if (difference > 1 || difference < -1) ++count;
    }
    return count;
  }

  // A pair whose '}' ends a line ("  {1, 2,\n   3}," rows of a table) holds
  // lines deeper than the line that opened it: one at its indentation or
  // left of it in between began something else. So does the last line of
  // such a pair when it stands at the brace's indentation ("{a, b\n
  // INIT}": an item after the brace's). And a '{' that begins its line,
  // while the next line back at its indentation begins with a '}' of its
  // own ("{\n  a, 0}\n}"), is that '}''s by the indentation.
  bool SpansALineAtItsIndentation(const BracketToken& open, const BracketToken& close) const {
    if (open.in_directive || close.at.line <= open.at.line) return false;
    const int expected = b_.Line(open.first_on_line ? open.at.line : open.statement_line).indent;
    const int other = b_.code_lines.NextAtMost(open.at.line - 1, expected);  // 0-based
    if (other < 0) return false;
    if (other + 1 < close.at.line) return close.at.line > open.at.line + 1;
    const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(other)];
    if (other + 1 == close.at.line && open.first_on_line && line.kind == LineStart::kCode &&
        line.first_byte != '{' && CulpritBasis::IsInitializer(open)) {
      return true;
    }
    return open.first_on_line && line.kind == LineStart::kCloseBrace && line.indent == expected &&
           b_.Line(close.at.line).first_byte != '{';
  }

  // A pair whose '}' ends a one-line row of a table that does not begin
  // with '{' as the rows beside it do ("  4, 5, f},"): it closes a brace
  // opened before the row, which lost its own.
  bool RowWithoutItsBrace(const BracketToken& open, const BracketToken& close) const {
    const LineInfo& line = b_.Line(close.at.line);
    if (open.at.line >= close.at.line || !CulpritBasis::HoldsRow(line) || line.first_byte == '{') return false;
    auto begins_row = [&](int other) {  // 0-based
      if (other < 0) return false;
      const LineInfo& row = b_.scan.lines[static_cast<std::size_t>(other)];
      const int difference = row.indent - line.indent;
      return row.first_byte == '{' && difference >= -1 && difference <= 1;
    };
    // The first row follows the table's own brace, the last comes before
    // its '}'.
    const int before = b_.NearRow(close.at.line - 2, -1);
    const int after = b_.NearRow(close.at.line, 1);
    const bool row_before = begins_row(before);
    const bool row_after = begins_row(after);
    const bool first = before >= 0 && before == open.at.line - 1;
    const bool last = after >= 0 && b_.scan.lines[static_cast<std::size_t>(after)].first_byte == '}';
    return (row_before || first) && (row_after || last) && (row_before || row_after);
  }

  // Any insertion before the real place shifts the pairs up to it and may
  // balance as well, so candidates are tried from where the plain nesting
  // answer points: for a lost '}', from the first '{' left open onwards (the
  // '}' went missing inside its block); for a lost '{', from the first '}'
  // without an opener backwards. Doubled braces go first: they need no
  // indentation to be seen.
  void NearestFirst(std::vector<BraceCandidate>* candidates, bool lost_closer) const {
    std::int64_t pivot = -1;
    for (const BracketProblem& p : b_.base.problems) {
      if (IsInsertion(p.item)) continue;
      const BracketToken& t = b_.scan.brackets[static_cast<std::size_t>(p.item)];
      const bool wanted = lost_closer ? t.ch == '{' && p.kind == BracketProblemKind::kNeverClosed
                                      : t.ch == '}' && p.kind == BracketProblemKind::kUnmatchedCloser;
      if (wanted) {
        pivot = t.at.offset;
        break;
      }
    }
    if (pivot < 0) return;
    auto key = [&](const BraceCandidate& c) {
      const std::int64_t at = c.source_offset;
      const bool near_side = lost_closer ? at >= pivot : at <= pivot;
      const std::int64_t distance = at >= pivot ? at - pivot : pivot - at;
      return std::make_tuple(c.doubled ? 0 : 1, near_side ? 0 : 1, distance);
    };
    std::stable_sort(candidates->begin(), candidates->end(),
                     [&](const BraceCandidate& a, const BraceCandidate& b) { return key(a) < key(b); });
  }

  CulpritBasis b_;
};

}  // namespace

CulpritGuess GuessMissingBraces(const ScanResult& scan, const MatchResult& base, std::string_view text) {
  return CulpritSearch(scan, base, text).Run();
}

}  // namespace diag
