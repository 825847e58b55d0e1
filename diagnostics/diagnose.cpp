#include "diagnostics/diagnose.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/repair/culprit.h"
#include "diagnostics/repair/fix_its.h"
#include "diagnostics/repair/lost_paren_openers.h"
#include "diagnostics/preprocessor/macro_bodies.h"
#include "diagnostics/repair/paren_culprit.h"
#include "diagnostics/repair/plain_nesting.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/repair/quick_balance.h"

namespace diag {

namespace {

DiagnosticKind LexKind(LexProblemKind kind) {
  switch (kind) {
    case LexProblemKind::kUnterminatedComment: return DiagnosticKind::kUnterminatedComment;
    case LexProblemKind::kUnterminatedString: return DiagnosticKind::kUnterminatedString;
    case LexProblemKind::kUnterminatedChar: return DiagnosticKind::kUnterminatedChar;
    case LexProblemKind::kStrayCommentEnd: return DiagnosticKind::kStrayCommentEnd;
  }
  return DiagnosticKind::kStrayCommentEnd;
}

class Builder {
 public:
  Builder(const ScanResult& scan, const std::vector<Insertion>& insertions)
      : scan_(scan), insertions_(insertions) {}

  // Where the closers of unclosed '(' and '[' belong (see paren_culprit.h).
  void SetParenGuesses(std::vector<ParenGuess> guesses) { paren_guesses_ = std::move(guesses); }
  // Where the openers of ')' without one belong (see lost_paren_openers.h).
  void SetParenOpenerGuesses(std::vector<ParenOpenerGuess> guesses) { opener_guesses_ = std::move(guesses); }

  Position Pos(int ref) const {
    return IsInsertion(ref) ? insertions_[static_cast<std::size_t>(InsertionIndex(ref))].at
                            : scan_.brackets[static_cast<std::size_t>(ref)].at;
  }
  char Char(int ref) const {
    return IsInsertion(ref) ? insertions_[static_cast<std::size_t>(InsertionIndex(ref))].ch
                            : scan_.brackets[static_cast<std::size_t>(ref)].ch;
  }

  // The problems of a matching run; those of assumed brackets are left out,
  // and an opener closed by an assumed bracket is reported with the guess.
  void Add(const MatchResult& match, Confidence confidence, bool by_statements) {
    out_.reserve(out_.size() + match.problems.size() + match.insertion_partner.size() + scan_.problems.size());
    for (const BracketProblem& p : match.problems) {
      if (IsInsertion(p.item)) continue;
      Diagnostic d;
      d.at = Pos(p.item);
      d.bracket = Char(p.item);
      d.kind = DiagnosticKindOf(p.kind);
      if (p.other != BracketProblem::kNone && !IsInsertion(p.other)) {
        d.has_other = true;
        d.other = Pos(p.other);
        d.other_bracket = Char(p.other);
      }
      if (p.kind == BracketProblemKind::kNeverClosed) AddParenGuess(p.item, &d);
      if (p.kind == BracketProblemKind::kUnmatchedCloser) AddOpenerGuess(p.item, &d);
      // Unbalanced braces that indentation could not explain (a brace cut off
      // by a closer further out is evidence enough).
      if (confidence == Confidence::kLow && (d.bracket == '{' || d.bracket == '}') &&
          p.kind != BracketProblemKind::kWrongCloser && !d.has_other) {
        d.confidence = Confidence::kLow;
      }
      out_.push_back(d);
    }
    for (std::size_t k = 0; k < match.insertion_partner.size(); ++k) {
      const int partner = match.insertion_partner[k];
      if (partner == BracketProblem::kNone || IsInsertion(partner)) continue;
      Diagnostic d;
      d.kind = IsOpener(Char(partner)) ? DiagnosticKind::kNeverClosed : DiagnosticKind::kUnmatchedCloser;
      d.at = Pos(partner);
      d.bracket = Char(partner);
      d.confidence = confidence;
      d.placed_by_statements = by_statements;
      d.has_hint = true;
      d.hint = insertions_[k].at;
      if (d.bracket == '{') d.block_line_start = BlockLineStart(scan_.brackets[static_cast<std::size_t>(partner)]);
      out_.push_back(d);
    }
  }

  // The start of the line whose indentation the '}' of the block opened by
  // `open` takes, as the culprit search judges it.
  std::uint32_t BlockLineStart(const BracketToken& open) const {
    const int line = open.first_on_line ? open.at.line : open.statement_line;
    if (line < 1 || static_cast<std::size_t>(line) > scan_.lines.size()) return Diagnostic::kUnknownLine;
    return scan_.lines[static_cast<std::size_t>(line) - 1].start;
  }

  void AddLex() {
    for (const LexProblem& p : scan_.problems) {
      Diagnostic d;
      d.kind = LexKind(p.kind);
      d.at = p.at;
      out_.push_back(d);
    }
  }

  void AddParenGuess(int item, Diagnostic* d) const {
    const auto found = std::lower_bound(paren_guesses_.begin(), paren_guesses_.end(), item,
                                        [](const ParenGuess& g, int token) { return g.token < token; });
    if (found == paren_guesses_.end() || found->token != item) return;
    d->has_hint = true;
    d->hint = found->at;
    d->confidence = found->confidence;
  }

  // A ')' whose '(' the code before it places, or shows it one too many.
  void AddOpenerGuess(int item, Diagnostic* d) const {
    const auto found = std::lower_bound(opener_guesses_.begin(), opener_guesses_.end(), item,
                                        [](const ParenOpenerGuess& g, int token) { return g.token < token; });
    if (found == opener_guesses_.end() || found->token != item) return;
    d->confidence = found->confidence;
    d->one_too_many = found->one_too_many;
    if (found->one_too_many) return;
    d->has_hint = true;
    d->hint = found->at;
  }

  std::vector<Diagnostic> Take() { return std::move(out_); }

 private:
  const ScanResult& scan_;
  const std::vector<Insertion>& insertions_;
  std::vector<ParenGuess> paren_guesses_;
  std::vector<ParenOpenerGuess> opener_guesses_;
  std::vector<Diagnostic> out_;
};

}  // namespace

namespace {

// The problems of one scan of the text.
std::vector<Diagnostic> DiagnoseScan(const ScanResult& scan, std::string_view text, const DiagnoseOptions& options) {
  const MatchResult base = MatchBrackets(scan.brackets);
  CulpritGuess guess;
  if (options.use_indentation && !base.problems.empty()) {
    guess = GuessMissingBraces(scan, base, text);
  }
  Builder builder(scan, guess.insertions);
  const MatchResult& match = guess.insertions.empty() ? base : guess.match;
  if (options.use_indentation) {
    builder.SetParenGuesses(GuessMissingParens(scan, match));
    builder.SetParenOpenerGuesses(GuessLostParenOpeners(scan, match, text));
  }
  builder.Add(match, guess.confidence, guess.by_statements);
  builder.AddLex();
  return builder.Take();
}

// What tells one problem from another: its kind, place and bracket.
std::uint64_t ProblemKey(const Diagnostic& d) {
  return (static_cast<std::uint64_t>(d.at.offset) << 16) | (static_cast<std::uint64_t>(d.kind) << 8) |
         static_cast<unsigned char>(d.bracket);
}

// Adds the problems of `more` that `found` does not hold yet.
void AddNew(std::vector<Diagnostic>* found, const std::vector<Diagnostic>& more) {
  if (more.empty()) return;
  std::unordered_set<std::uint64_t> known;
  for (const Diagnostic& d : *found) known.insert(ProblemKey(d));
  for (const Diagnostic& d : more) {
    if (known.count(ProblemKey(d)) == 0) found->push_back(d);
  }
}

}  // namespace

bool NothingToDiagnose(const ScanResult& scan) {
  return scan.problems.empty() && scan.branch_choices.empty() && UnexcusedMacroKinds(scan) == 0 &&
         MatchBrackets(scan.brackets).problems.empty();
}

namespace {

// Moves a problem found in a part of a text that begins at `offset`, the
// start of line `lines` + 1, to its place in the text.
void MoveBy(Diagnostic* d, std::uint32_t offset, int lines) {
  for (Position* p : {&d->at, &d->other, &d->hint}) {
    p->offset += offset;
    p->line += lines;
  }
  if (d->block_line_start != Diagnostic::kUnknownLine) d->block_line_start += offset;
}

// Whether `offset` lies in one of `ranges`.
bool InRanges(std::uint32_t offset, const std::vector<ScanResult::ByteRange>& ranges) {
  return std::any_of(ranges.begin(), ranges.end(),
                     [offset](const ScanResult::ByteRange& r) { return offset >= r.begin && offset < r.end; });
}

// A branch that closes more than its reference lost an opener inside it:
// read alone (as a text of its own, its problems then moved to their places
// in the whole text), it shows where, by its own indentation, which a reading of the whole text
// may not (a row of a table whose '}' then closes the row before, and the
// table's own '}' is left over at its end). Such a branch's problems take
// the place of the '}' left without an opener outside every such branch.
void ExplainByBranches(std::string_view text, const ScanResult& taken, const DiagnoseOptions& options,
                       std::vector<Diagnostic>* seen) {
  std::vector<ScanResult::ByteRange> explained;
  std::vector<Diagnostic> inside;
  for (const ScanResult::ByteRange& range : taken.chosen_branches) {
    // Only the innermost branches (which do not overlap) are read.
    if (std::any_of(taken.chosen_branches.begin(), taken.chosen_branches.end(),
                    [&range](const ScanResult::ByteRange& r) {
                      return &r != &range && r.begin >= range.begin && r.end <= range.end;
                    })) {
      continue;
    }
    const std::string_view alone = text.substr(range.begin, range.end - range.begin);
    std::vector<Diagnostic> found = DiagnoseScan(ScanC(alone), alone, options);
    const auto line = std::lower_bound(taken.lines.begin(), taken.lines.end(), range.begin,
                                       [](const LineInfo& l, std::uint32_t at) { return l.start < at; });
    for (Diagnostic& d : found) MoveBy(&d, range.begin, static_cast<int>(line - taken.lines.begin()));
    const bool lost_opener =
        !found.empty() && std::all_of(found.begin(), found.end(), [&range](const Diagnostic& d) {
          return d.kind == DiagnosticKind::kUnmatchedCloser && d.bracket == '}' && FixComesFirst(d) &&
                 d.hint.offset >= range.begin && d.hint.offset < range.end;
        });
    if (!lost_opener) continue;
    explained.push_back(range);
    inside.insert(inside.end(), found.begin(), found.end());
  }
  if (explained.empty()) return;
  seen->erase(std::remove_if(seen->begin(), seen->end(),
                             [&explained](const Diagnostic& d) {
                               return d.kind == DiagnosticKind::kUnmatchedCloser && d.bracket == '}' &&
                                      !InRanges(d.at.offset, explained);
                             }),
              seen->end());
  AddNew(seen, inside);
}

// Every problem of the text, in the order they are found.
std::vector<Diagnostic> FindProblems(std::string_view text, const DiagnoseOptions& options) {
  const ScanResult scan = ScanC(text);
  std::vector<Diagnostic> found = DiagnoseScan(scan, text, options);
  // Branches that disagree with their siblings: the nesting with those
  // branches taken shows the problem, wherever it is (in the first branch,
  // the first look has found it already).
  // Those in other branches are seen with the branches that hold them.
  for (const std::vector<BranchChoice>* choices : {&scan.branch_choices, &scan.surrounding_choices}) {
    if (choices->empty()) continue;
    ScanOptions again;
    again.branch_choices = *choices;
    const ScanResult taken = ScanC(text, again);
    std::vector<Diagnostic> seen = DiagnoseScan(taken, text, options);
    if (choices == &scan.branch_choices && options.use_indentation) ExplainByBranches(text, taken, options, &seen);
    AddNew(&found, seen);
  }
  AddNew(&found, DiagnoseMacroBodies(text, scan, [&options](std::string_view body) {
           return DiagnoseScan(ScanC(body), body, options);
         }));
  return found;
}

// Puts `found` in text order of where each problem is shown; problems shown
// at one place keep the order they were found in.
void SortByPlace(std::vector<Diagnostic>* found) {
  std::stable_sort(found->begin(), found->end(), [](const Diagnostic& a, const Diagnostic& b) {
    return PrimaryLocation(a).offset < PrimaryLocation(b).offset;
  });
}

// Keeps the first `count` of `found` in the order SortByPlace gives, without
// sorting the rest: a key of place and order found per problem picks them.
void KeepFirst(std::vector<Diagnostic>* found, std::size_t count) {
  constexpr std::uint64_t kIndexBits = 32;
  if (found->size() <= count || static_cast<std::uint64_t>(found->size()) >> kIndexBits != 0) {
    SortByPlace(found);
    if (found->size() > count) found->resize(count);
    return;
  }
  std::vector<std::uint64_t> keys(found->size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = (static_cast<std::uint64_t>(PrimaryLocation((*found)[i]).offset) << kIndexBits) | i;
  }
  std::nth_element(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(count), keys.end());
  keys.resize(count);
  std::sort(keys.begin(), keys.end());
  std::vector<Diagnostic> first;
  first.reserve(count);
  for (const std::uint64_t key : keys) first.push_back((*found)[key & ((std::uint64_t{1} << kIndexBits) - 1)]);
  found->swap(first);
}

}  // namespace

namespace {

// The answer for a text that may not balance.
DiagnoseAnswer Answer(std::string_view text, const DiagnoseOptions& options) {
  DiagnoseAnswer answer;
  PlainNesting plain = FindPlainNesting(text, options.max_problems);
  if (plain.complete && plain.count > kManyProblems) {
    answer.problems = std::move(plain.first);
    answer.left_out = plain.count - answer.problems.size();
    return answer;
  }
  answer.problems = FindProblems(text, options);
  for (Diagnostic& d : answer.problems) ChooseRepair(&d, text);
  if (options.max_problems == 0) {
    SortByPlace(&answer.problems);
  } else {
    if (answer.problems.size() > options.max_problems) answer.left_out = answer.problems.size() - options.max_problems;
    KeepFirst(&answer.problems, options.max_problems);
  }
  return answer;
}

}  // namespace

std::vector<Diagnostic> DiagnoseInFull(std::string_view text, const DiagnoseOptions& options) {
  DiagnoseOptions every = options;
  every.max_problems = 0;
  return Answer(text, every).problems;
}

DiagnoseAnswer DiagnoseFirst(std::string_view text, const DiagnoseOptions& options) {
  // Most texts balance, and saying so needs none of the full scan's notes.
  if (QuicklyBalanced(text)) return {};
  return Answer(text, options);
}

std::vector<Diagnostic> Diagnose(std::string_view text, const DiagnoseOptions& options) {
  return DiagnoseFirst(text, options).problems;
}

}  // namespace diag
