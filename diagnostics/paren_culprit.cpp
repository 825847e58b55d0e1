#include "diagnostics/paren_culprit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace diag {

namespace {

constexpr int kMaxWalk = 512;

class ParenWalk {
 public:
  explicit ParenWalk(const ScanResult& scan) : scan_(scan) {}

  // The place for the closer of opener `token`, if the walk finds one.
  bool Find(std::size_t token, ParenGuess* guess) const {
    const BracketToken& open = scan_.brackets[token];
    const auto& semis = scan_.semicolons;
    auto semi = std::upper_bound(semis.begin(), semis.end(), open.at.offset,
                                 [](std::uint32_t offset, const Position& p) { return offset < p.offset; });
    int depth = 0;
    std::size_t k = token + 1;
    for (int steps = 0; steps < kMaxWalk; ++steps) {
      const bool more_tokens = k < scan_.brackets.size();
      if (semi != semis.end() && (!more_tokens || semi->offset < scan_.brackets[k].at.offset)) {
        if (depth == 0) return Stop(open, *semi, true, guess);
        ++semi;
        continue;
      }
      if (!more_tokens) return false;
      const BracketToken& t = scan_.brackets[k++];
      if (t.in_directive) continue;
      switch (t.ch) {
        case '(':
        case '[':
          ++depth;
          break;
        case '{':
          if (depth == 0 && OpensBody(t)) return Stop(open, t.at, true, guess);
          ++depth;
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
  // A body's '{' stands alone at the end of its line or at its start (a
  // compound literal's or an initializer's is followed by its elements).
  bool OpensBody(const BracketToken& t) const {
    const LineInfo& line = scan_.lines[static_cast<std::size_t>(t.at.line - 1)];
    return t.first_on_line || line.last_code == static_cast<std::int64_t>(t.at.offset);
  }

  static bool Stop(const BracketToken& open, const Position& at, bool statement_end, ParenGuess* guess) {
    constexpr int kNearLines = 8;
    // An index rarely spans lines: past its line, the opener's own line is
    // the better answer.
    if (open.ch == '[' && at.line != open.at.line) return false;
    guess->at = at;
    guess->confidence =
        statement_end && at.line - open.at.line <= kNearLines ? Confidence::kHigh : Confidence::kMedium;
    return true;
  }

  const ScanResult& scan_;
};

}  // namespace

std::vector<ParenGuess> GuessMissingParens(const ScanResult& scan, const MatchResult& match) {
  std::vector<ParenGuess> guesses;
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
