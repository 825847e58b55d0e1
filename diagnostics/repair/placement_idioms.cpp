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

// Whether nothing but main's final return stands between `from` and the
// '}' token `k` (which begins its line or follows code on it).
bool OnlyMainsReturnBefore(const CulpritBasis& basis, std::uint32_t from, std::size_t k) {
  const auto last_code_before = [&](const BracketToken& t) -> std::int64_t {
    const LineInfo& own = basis.Line(t.at.line);
    if (own.first_code >= 0 && own.first_code < static_cast<std::int64_t>(t.at.offset)) return t.at.offset - 1;
    const int l = t.at.line >= 2 ? basis.last_code_line[static_cast<std::size_t>(t.at.line - 2)] : -1;
    return l < 0 ? -1 : basis.scan.lines[static_cast<std::size_t>(l)].last_code;
  };
  const std::int64_t last = last_code_before(basis.scan.brackets[k]);
  if (last < static_cast<std::int64_t>(from)) return true;
  const StatementFacts& facts = basis.facts;
  if (facts.mains_return < static_cast<std::int64_t>(from) || last != facts.mains_return_end) return false;
  const LineInfo& line = basis.Line(facts.mains_return_line);
  if (line.first_code != facts.mains_return) return false;
  const int before = facts.mains_return_line >= 2
                         ? basis.last_code_line[static_cast<std::size_t>(facts.mains_return_line - 2)]
                         : -1;
  return before < 0 || basis.scan.lines[static_cast<std::size_t>(before)].last_code < static_cast<std::int64_t>(from);
}

// Whether the assumed '}' `close` ends a block that no head begins
// (CulpritBasis::BeginsBareBlock) right at the end of the block around it:
// such a block scopes nothing, and its '{' was more likely typed too many
// (what is left of a loop's head commented out, say).
bool EndsABareBlockWithItsOwner(const CulpritBasis& basis, const Insertion& close, int partner) {
  if (close.ch != '}' || partner == BracketProblem::kNone || IsInsertion(partner)) return false;
  if (!basis.BeginsBareBlock(basis.scan.brackets[static_cast<std::size_t>(partner)])) return false;
  const std::size_t next = basis.FirstTokenFrom(close.at.offset);
  if (next == basis.scan.brackets.size()) return false;
  const BracketToken& t = basis.scan.brackets[next];
  return t.ch == '}' && !t.in_directive && OnlyMainsReturnBefore(basis, close.at.offset, next);
}

// A '}' at `at` that the statements around name, not the indentation; the
// code at `source` suggested it.
BraceCandidate NamedCloser(const Position& at, std::int64_t source) {
  BraceCandidate c;
  c.insertion.ch = '}';
  c.insertion.at = at;
  c.strong = true;
  c.idiom = true;
  c.source_offset = source;
  return c;
}

// One pass over the braces (BraceWalk) and the for heads in text order,
// keeping the blocks open: the blocks other than main's that hold main's
// final return (one more when main's is not among them), and the for heads
// that set the variable of a for loop whose body is still open (their
// offsets to `reused`, when given).
std::size_t OpenBlocksCost(const CulpritBasis& basis, const std::vector<Insertion>& insertions,
                           std::vector<std::uint32_t>* reused = nullptr) {
  const StatementFacts& facts = basis.facts;
  struct Open {
    std::size_t brace;  // a token, or BraceWalk::kAssumed
    int variable;       // of the for loop whose body it is, or -1
  };
  std::vector<Open> open;
  std::vector<int> counting(static_cast<std::size_t>(facts.variables), 0);  // open loops per variable
  std::size_t body = 0;  // the next for head whose body may come: they come in the order of the heads
  const auto push = [&](std::size_t k) {
    while (k != BraceWalk::kAssumed && body < facts.for_heads.size() &&
           (facts.for_heads[body].body == SIZE_MAX || facts.for_heads[body].body < k)) {
      ++body;
    }
    const int variable = k != BraceWalk::kAssumed && body < facts.for_heads.size() && facts.for_heads[body].body == k
                             ? facts.for_heads[body].variable
                             : -1;
    if (variable >= 0) ++counting[static_cast<std::size_t>(variable)];
    open.push_back(Open{k, variable});
  };
  const auto pop = [&] {
    if (open.empty()) return;
    if (open.back().variable >= 0) --counting[static_cast<std::size_t>(open.back().variable)];
    open.pop_back();
  };
  BraceWalk walk(basis, insertions);
  std::size_t cost = 0;
  bool return_seen = facts.mains_return < 0;
  for (std::size_t h = 0;;) {
    const std::uint32_t head_at = h < facts.for_heads.size() ? facts.for_heads[h].offset : UINT32_MAX;
    if (!return_seen && facts.mains_return <= static_cast<std::int64_t>(head_at)) {
      walk.To(static_cast<std::uint32_t>(facts.mains_return), push, pop);
      const auto mains = static_cast<std::size_t>(facts.mains_brace);
      const bool in_main = std::any_of(open.begin(), open.end(), [&](const Open& o) { return o.brace == mains; });
      cost += in_main ? open.size() - 1 : open.size() + 1;
      return_seen = true;
      continue;
    }
    if (h == facts.for_heads.size()) break;
    walk.To(head_at, push, pop);
    if (counting[static_cast<std::size_t>(facts.for_heads[h].variable)] > 0) {
      ++cost;
      if (reused != nullptr) reused->push_back(head_at);
    }
    ++h;
  }
  return cost;
}

// Whether the assumed '}' `close` ends a block that no head begins right
// after the code of the '{''s own line ("{printf(...);" over the rest of
// main): a block of one line scopes nothing, and nobody loses the '}' of
// one; its '{' was typed too many.
bool EndsABareBlockAfterItsLine(const CulpritBasis& basis, const Insertion& close, int partner) {
  if (close.ch != '}' || partner == BracketProblem::kNone || IsInsertion(partner)) return false;
  const BracketToken& open = basis.scan.brackets[static_cast<std::size_t>(partner)];
  if (!basis.BeginsBareBlock(open) || close.at.line <= open.at.line) return false;
  const LineInfo& line = basis.Line(open.at.line);
  if (line.last_code <= static_cast<std::int64_t>(open.at.offset)) return false;
  const int before = basis.last_code_line[static_cast<std::size_t>(close.at.line - 2)];  // 0-based
  return before + 1 == open.at.line;
}

}  // namespace

IdiomCosts IdiomCost(const CulpritBasis& basis, const MatchResult& match, const std::vector<Insertion>& insertions) {
  std::size_t empty = 0;
  std::size_t late = 0;
  for (std::size_t n = 0; n < insertions.size() && n < match.insertion_partner.size(); ++n) {
    if (EndsAnEmptyBlock(basis, insertions[n], match.insertion_partner[n]) ||
        EndsABareBlockAfterItsLine(basis, insertions[n], match.insertion_partner[n])) {
      ++empty;
    }
    if (EndsABareBlockWithItsOwner(basis, insertions[n], match.insertion_partner[n])) ++late;
  }
  for (const DeadAfterReturn& d : basis.facts.dead) {
    const bool closed = std::any_of(insertions.begin(), insertions.end(), [&](const Insertion& i) {
      return i.ch == '}' && i.at.offset > d.end && i.at.offset <= d.next;
    });
    if (!closed) ++late;
  }
  return IdiomCosts{empty + OpenBlocksCost(basis, insertions), late};
}

void AddIdiomCandidates(const CulpritBasis& basis, std::size_t copies, std::vector<BraceCandidate>* out) {
  const StatementFacts& facts = basis.facts;
  if (facts.mains_return < 0) return;
  const BraceCandidate c = NamedCloser(
      basis.At(static_cast<std::uint32_t>(facts.mains_return), facts.mains_return_line), facts.mains_return);
  for (std::size_t i = 0; i < copies; ++i) out->push_back(c);
}

void AddAfterReturnCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxReturns = 4;
  for (std::size_t i = 0; i < basis.facts.dead.size() && i < kMaxReturns; ++i) {
    const DeadAfterReturn& d = basis.facts.dead[i];
    out->push_back(NamedCloser(basis.At(d.next, d.next_line), d.end));
  }
}

void AddSecondLoopCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxLoops = 4;
  std::vector<std::uint32_t> reused;
  OpenBlocksCost(basis, {}, &reused);
  for (std::size_t i = 0; i < reused.size() && i < kMaxLoops; ++i) {
    out->push_back(NamedCloser(basis.PositionOf(reused[i]), reused[i]));
  }
}

void AddBareBlockRemovals(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxBlocks = 4;
  std::size_t added = 0;
  for (std::size_t k = 0; k < basis.scan.brackets.size() && added < kMaxBlocks; ++k) {
    const BracketToken& open = basis.scan.brackets[k];
    if (!basis.BeginsBareBlock(open)) continue;
    // A block closed at the brace's own indentation is a block of its own.
    const int partner = basis.base.partner[k];
    if (partner != BracketProblem::kNone && !IsInsertion(partner)) {
      const BracketToken& close = basis.scan.brackets[static_cast<std::size_t>(partner)];
      const int difference = basis.Line(close.at.line).indent - basis.Line(open.at.line).indent;
      if (close.first_on_line && difference >= -1 && difference <= 1) continue;
    }
    out->push_back(NamedCloser(basis.At(open.at.offset + 1, open.at.line), open.at.offset));
    ++added;
  }
}

void AddGrammarCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxElses = 8;
  const std::vector<std::uint32_t> elses = ElsesWithoutIf(basis);
  for (std::size_t i = 0; i < elses.size() && i < kMaxElses; ++i) {
    out->push_back(NamedCloser(basis.PositionOf(elses[i]), elses[i]));
  }
  // A '}' right after a '{' before a head's '(': that '{' taken out.
  constexpr std::size_t kMaxHeads = 4;
  std::size_t heads = 0;
  for (const std::size_t k : basis.braces_before_paren) {
    if (heads == kMaxHeads) break;
    const BracketToken& t = basis.scan.brackets[k];
    out->push_back(NamedCloser(basis.At(t.at.offset + 1, t.at.line), t.at.offset));
    ++heads;
  }
}

void AddEarlyEndRemovals(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxEnds = 4;
  const std::vector<BracketToken>& tokens = basis.scan.brackets;
  std::size_t k = 0;
  int depth = 0;
  std::size_t last_end = tokens.size();  // the last '}' that ended a block at file scope
  std::size_t added = 0;
  for (const Enclosed& statement : basis.facts.enclosed) {
    if (added == kMaxEnds) return;
    for (; k < tokens.size() && tokens[k].at.offset < statement.offset; ++k) {
      if (tokens[k].in_directive) continue;
      if (tokens[k].ch == '{') ++depth;
      if (tokens[k].ch == '}' && depth > 0 && --depth == 0) last_end = k;
    }
    if (statement.needs != Enclosed::Needs::kFunction || depth != 0 || last_end == tokens.size()) continue;
    const BracketToken& end = tokens[last_end];
    if (end.first_on_line) {
      BraceCandidate c;
      c.insertion.ch = '{';
      c.insertion.at = end.at;
      c.strong = true;
      c.idiom = true;
      c.last_resort = true;
      c.source_offset = statement.offset;
      out->push_back(c);
      ++added;
    }
    last_end = tokens.size();  // once per end
  }
}

void AddUnbracedHeadOpeners(const CulpritBasis& basis, std::vector<BraceCandidate>* out) {
  constexpr std::size_t kMaxClosers = 4;
  constexpr std::size_t kMaxHeads = 4;
  constexpr int kMaxLinesBack = 200;
  const std::vector<BracketToken>& tokens = basis.scan.brackets;
  std::size_t closers = 0;
  for (std::size_t k = 0; k < tokens.size() && closers < kMaxClosers; ++k) {
    const BracketToken& u = tokens[k];
    if (u.ch != '}' || u.in_directive || !u.first_on_line || basis.PartnerOffset(k) >= 0) continue;
    ++closers;
    std::size_t heads = 0;
    const int stop = std::max(0, u.at.line - 1 - kMaxLinesBack);
    for (int line = u.at.line - 2; line >= stop && heads < kMaxHeads; --line) {  // 0-based
      const LineInfo& info = basis.scan.lines[static_cast<std::size_t>(line)];
      if ((info.kind != LineStart::kCode && info.kind != LineStart::kCloseBrace) || !basis.EndsWithHead(line)) continue;
      const int body = basis.code_lines.NextAtMost(line, IndentIndex::kSkip - 1);  // 0-based
      if (body < 0 || body >= u.at.line - 1 || basis.scan.lines[static_cast<std::size_t>(body)].first_byte == '{' ||
          basis.scan.lines[static_cast<std::size_t>(body)].first_byte == '}') {
        continue;
      }
      // The block's '}' is the first line back at the head's indentation.
      const int end = basis.code_lines.NextAtMost(line, info.indent + 1);
      if (end < 0 || end >= u.at.line || basis.scan.lines[static_cast<std::size_t>(end)].first_byte != '}' ||
          basis.scan.lines[static_cast<std::size_t>(end)].indent < info.indent - 1) {
        continue;
      }
      BraceCandidate c;
      c.insertion.ch = '{';
      c.insertion.at = basis.At(static_cast<std::uint32_t>(info.last_code + 1), line + 1);
      c.strong = true;
      c.idiom = true;
      c.source_offset = u.at.offset;
      out->push_back(c);
      ++heads;
    }
  }
}

}  // namespace diag
