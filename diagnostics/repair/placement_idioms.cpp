#include "diagnostics/repair/placement_idioms.h"

#include <algorithm>
#include <cstdint>

#include "diagnostics/repair/placement_grammar.h"

namespace diag {

namespace {

// Whether the assumed '}' `close` ends a block that holds nothing, opened by
// a '{' that ends an earlier line: a body begun and never written. Not a
// '}' that cancels a doubled '{' (CulpritBasis::CancelsDoubled).
bool EndsAnEmptyBlock(const CulpritBasis& basis, const Insertion& close, int partner) {
  if (close.ch != '}' || partner == BracketProblem::kNone || IsInsertion(partner)) return false;
  if (basis.CancelsDoubled(close)) return false;
  const BracketToken& open = basis.scan.brackets[static_cast<std::size_t>(partner)];
  if (open.at.line >= close.at.line || CulpritBasis::IsInitializer(open)) return false;
  if (basis.Line(open.at.line).last_code != static_cast<std::int64_t>(open.at.offset)) return false;
  for (std::size_t i = open.at.offset + 1; i < close.at.offset; ++i) {
    const char c = basis.text[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return true;
}

}  // namespace

std::size_t IdiomCost(const CulpritBasis& basis, const MatchResult& match, const std::vector<Insertion>& insertions) {
  std::size_t empty = 0;
  for (std::size_t n = 0; n < insertions.size() && n < match.insertion_partner.size(); ++n) {
    if (EndsAnEmptyBlock(basis, insertions[n], match.insertion_partner[n])) ++empty;
  }
  const StatementFacts& facts = basis.facts;
  if (facts.mains_return < 0) return empty;
  // The blocks open at the return: every '{' before it, less those a '}'
  // (real or assumed) closes. main's own must be among them, and no other.
  const auto at = static_cast<std::uint32_t>(facts.mains_return);
  std::vector<std::int64_t> open;  // real braces as token indexes, assumed ones as -1
  std::size_t n = 0;
  const auto& tokens = basis.scan.brackets;
  std::uint32_t cancelled = UINT32_MAX;  // a doubled '{' that an assumed '}' takes out
  for (std::size_t k = 0; k <= tokens.size(); ++k) {
    const std::uint32_t token_at = k < tokens.size() ? tokens[k].at.offset : UINT32_MAX;
    for (; n < insertions.size() && insertions[n].at.offset <= token_at && insertions[n].at.offset <= at; ++n) {
      if (basis.CancelsDoubled(insertions[n])) cancelled = insertions[n].at.offset;
      else if (insertions[n].ch == '{') open.push_back(-1);
      else if (!open.empty()) open.pop_back();
    }
    if (token_at >= at) break;
    const BracketToken& t = tokens[k];
    if (t.in_directive) continue;
    if (t.ch == '{' && t.at.offset != cancelled) open.push_back(static_cast<std::int64_t>(k));
    if (t.ch == '}' && !open.empty()) open.pop_back();
  }
  const bool in_main = std::find(open.begin(), open.end(), facts.mains_brace) != open.end();
  return empty + (in_main ? open.size() - 1 : open.size() + 1);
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
