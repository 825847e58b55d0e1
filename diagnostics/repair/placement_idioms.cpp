#include "diagnostics/repair/placement_idioms.h"

#include <algorithm>
#include <cstdint>

#include "diagnostics/repair/placement_grammar.h"

namespace diag {

namespace {

// Whether the assumed '}' `close` ends a statement's block that holds
// nothing, opened by a '{' that ends an earlier line ("for (...) {"): a
// body begun and never written. Not a
// '}' that cancels a doubled '{' (CulpritBasis::CancelsDoubled).
bool EndsAnEmptyBlock(const CulpritBasis& basis, const Insertion& close, int partner) {
  if (close.ch != '}' || partner == BracketProblem::kNone || IsInsertion(partner)) return false;
  if (basis.CancelsDoubled(close)) return false;
  const BracketToken& open = basis.scan.brackets[static_cast<std::size_t>(partner)];
  if (open.at.line >= close.at.line || CulpritBasis::IsInitializer(open)) return false;
  // A statement's body: a function's may be an empty stub.
  if (BlockHead(basis, basis.base, static_cast<std::size_t>(partner)).empty()) return false;
  if (basis.Line(open.at.line).last_code != static_cast<std::int64_t>(open.at.offset)) return false;
  for (std::size_t i = open.at.offset + 1; i < close.at.offset; ++i) {
    const char c = basis.text[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

// One pass over the braces (real, and assumed ones in `insertions`) and the
// for heads in text order, keeping the blocks open: the blocks other than
// main's that hold main's final return (one more when main's is not among
// them), and the for heads that set the variable of a for loop whose body
// is still open.
std::size_t OpenBlocksCost(const CulpritBasis& basis, const std::vector<Insertion>& insertions,
                           std::vector<std::uint32_t>* reused = nullptr) {
  const StatementFacts& facts = basis.facts;
  struct Open {
    std::int64_t brace;  // a token index, -1 for an assumed brace
    int variable;        // of the for loop whose body it is, or -1
  };
  std::vector<Open> open;
  std::vector<int> counting(static_cast<std::size_t>(facts.variables), 0);  // open loops per variable
  const auto pop = [&] {
    if (open.empty()) return;
    if (open.back().variable >= 0) --counting[static_cast<std::size_t>(open.back().variable)];
    open.pop_back();
  };
  std::size_t cost = 0;
  bool return_seen = facts.mains_return < 0;
  const auto at_return = [&] {
    const bool in_main = std::any_of(open.begin(), open.end(), [&](const Open& o) { return o.brace == facts.mains_brace; });
    cost += in_main ? open.size() - 1 : open.size() + 1;
    return_seen = true;
  };
  const auto& tokens = basis.scan.brackets;
  std::size_t n = 0;
  std::size_t h = 0;
  std::size_t body = 0;  // the next for head's body to look for
  std::uint32_t cancelled = UINT32_MAX;  // a doubled '{' that an assumed '}' takes out
  for (std::size_t k = 0; k <= tokens.size(); ++k) {
    const std::uint32_t token_at = k < tokens.size() ? tokens[k].at.offset : UINT32_MAX;
    for (;;) {
      const std::uint32_t insertion_at = n < insertions.size() ? insertions[n].at.offset : UINT32_MAX;
      const std::uint32_t head_at = h < facts.for_heads.size() ? facts.for_heads[h].offset : UINT32_MAX;
      const std::uint32_t next = std::min({insertion_at, head_at, token_at});
      if (!return_seen && static_cast<std::int64_t>(next) > facts.mains_return) at_return();
      if (next == token_at && insertion_at > token_at && head_at > token_at) break;
      if (next == UINT32_MAX) break;
      if (insertion_at == next) {
        if (basis.CancelsDoubled(insertions[n])) cancelled = insertion_at;
        else if (insertions[n].ch == '{') open.push_back(Open{-1, -1});
        else pop();
        ++n;
      } else {
        const ForHead& head = facts.for_heads[h];
        if (counting[static_cast<std::size_t>(head.variable)] > 0) {
          ++cost;
          if (reused != nullptr) reused->push_back(head.offset);
        }
        ++h;
      }
    }
    if (k == tokens.size()) break;
    const BracketToken& t = tokens[k];
    if (t.in_directive) continue;
    if (t.ch == '{' && t.at.offset != cancelled) {
      // The for heads' bodies come in the order of the heads.
      while (body < facts.for_heads.size() &&
             (facts.for_heads[body].body == SIZE_MAX || facts.for_heads[body].body < k)) {
        ++body;
      }
      const int variable =
          body < facts.for_heads.size() && facts.for_heads[body].body == k ? facts.for_heads[body].variable : -1;
      if (variable >= 0) ++counting[static_cast<std::size_t>(variable)];
      open.push_back(Open{static_cast<std::int64_t>(k), variable});
    }
    if (t.ch == '}') pop();
  }
  if (!return_seen) at_return();
  return cost;
}

}  // namespace

IdiomCosts IdiomCost(const CulpritBasis& basis, const MatchResult& match, const std::vector<Insertion>& insertions) {
  std::size_t empty = 0;
  for (std::size_t n = 0; n < insertions.size() && n < match.insertion_partner.size(); ++n) {
    if (EndsAnEmptyBlock(basis, insertions[n], match.insertion_partner[n])) ++empty;
  }
  std::size_t dead = 0;
  for (const DeadAfterReturn& d : basis.facts.dead) {
    const bool closed = std::any_of(insertions.begin(), insertions.end(), [&](const Insertion& i) {
      return i.ch == '}' && i.at.offset > d.end && i.at.offset <= d.next;
    });
    if (!closed) ++dead;
  }
  return IdiomCosts{empty + OpenBlocksCost(basis, insertions), dead};
}

void AddIdiomCandidates(const CulpritBasis& basis, std::size_t copies, std::vector<BraceCandidate>* out) {
  const StatementFacts& facts = basis.facts;
  if (facts.mains_return < 0) return;
  BraceCandidate c;
  c.insertion.ch = '}';
  c.insertion.at = basis.At(static_cast<std::uint32_t>(facts.mains_return), facts.mains_return_line);
  c.strong = true;
  c.idiom = true;
  c.source_offset = facts.mains_return;
  for (std::size_t i = 0; i < copies; ++i) out->push_back(c);
}

void AddAfterReturnCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxReturns = 4;
  for (std::size_t i = 0; i < basis.facts.dead.size() && i < kMaxReturns; ++i) {
    const DeadAfterReturn& d = basis.facts.dead[i];
    BraceCandidate c;
    c.insertion.ch = '}';
    c.insertion.at = basis.At(d.next, d.next_line);
    c.strong = true;
    c.idiom = true;
    c.source_offset = d.end;
    out->push_back(c);
  }
}

void AddSecondLoopCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxLoops = 4;
  std::vector<std::uint32_t> reused;
  OpenBlocksCost(basis, {}, &reused);
  for (std::size_t i = 0; i < reused.size() && i < kMaxLoops; ++i) {
    const auto line = std::upper_bound(basis.scan.lines.begin(), basis.scan.lines.end(), reused[i],
                                       [](std::uint32_t o, const LineInfo& l) { return o < l.start; });
    const auto number = static_cast<int>(line - basis.scan.lines.begin());
    const std::uint32_t at = reused[i];
    BraceCandidate c;
    c.insertion.ch = '}';
    c.insertion.at = basis.At(at, number);
    c.strong = true;
    c.idiom = true;
    c.source_offset = at;
    out->push_back(c);
  }
}

void AddGrammarCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxElses = 8;
  const std::vector<std::uint32_t> elses = ElsesWithoutIf(basis);
  for (std::size_t i = 0; i < elses.size() && i < kMaxElses; ++i) {
    BraceCandidate c;
    c.insertion.ch = '}';
    const std::uint32_t at = elses[i];
    const auto line = std::upper_bound(basis.scan.lines.begin(), basis.scan.lines.end(), at,
                                       [](std::uint32_t o, const LineInfo& l) { return o < l.start; });
    c.insertion.at = basis.At(at, static_cast<int>(line - basis.scan.lines.begin()));
    c.strong = true;
    c.idiom = true;
    c.source_offset = at;
    out->push_back(c);
  }
}

}  // namespace diag
