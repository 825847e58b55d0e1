#include "diagnostics/repair/placement_grammar.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "diagnostics/scan/c_words.h"

namespace diag {
namespace {

constexpr std::int64_t kUnknown = -1;

class PlacementGrammar {
 public:
  PlacementGrammar(const CulpritBasis& basis, const MatchResult& match) : b_(basis), match_(match) {}

  bool Violates(const Insertion& insertion, int partner) const {
    const std::int64_t before = CodeBefore(insertion.at);
    if (insertion.ch == '{') return before != kUnknown && b_.text[static_cast<std::size_t>(before)] == '{' &&
                                    !OpensInitializer(before);
    if (insertion.ch != '}' || partner == BracketProblem::kNone || IsInsertion(partner)) return false;
    const auto opener = static_cast<std::size_t>(partner);
    if (CulpritBasis::IsInitializer(b_.scan.brackets[opener])) return false;
    const std::string_view head = HeadOf(opener);
    const std::uint32_t at = insertion.at.offset;
    if (WordFollows(b_.text, at, "else") && head != "if") return true;
    if ((WordFollows(b_.text, at, "case") || WordFollows(b_.text, at, "default")) && head == "switch") return true;
    return before != kUnknown && HoldsStatements(opener, head) && CutsAStatement(static_cast<std::size_t>(before));
  }

 private:
  // The offset of the last code byte before `at`, past blanks, line ends and
  // lines without code; kUnknown at the start of the text, after a comment
  // on the same line, or when a directive stands between (a brace may go
  // on either side of a directive).
  std::int64_t CodeBefore(const Position& at) const {
    const LineInfo& line = b_.Line(at.line);
    if (line.first_code >= 0 && static_cast<std::int64_t>(at.offset) > line.first_code) {
      std::size_t i = at.offset;
      while (i > 0 && (b_.text[i - 1] == ' ' || b_.text[i - 1] == '\t')) --i;
      if (i == 0 || (i >= 2 && b_.text[i - 1] == '/' && b_.text[i - 2] == '*')) return kUnknown;
      return static_cast<std::int64_t>(i - 1);
    }
    if (at.line < 2) return kUnknown;
    const int previous = b_.last_code_line[static_cast<std::size_t>(at.line - 2)];  // 0-based
    if (previous < 0) return kUnknown;
    if (b_.directives[static_cast<std::size_t>(at.line - 1)] > b_.directives[static_cast<std::size_t>(previous) + 1]) {
      return kUnknown;
    }
    return b_.scan.lines[static_cast<std::size_t>(previous)].last_code;
  }

  std::size_t TokenAt(std::int64_t offset) const { return b_.TokenAt(offset); }

  bool OpensInitializer(std::int64_t offset) const {
    const std::size_t k = TokenAt(offset);
    return k == b_.scan.brackets.size() || CulpritBasis::IsInitializer(b_.scan.brackets[k]);
  }

  std::string_view HeadOf(std::size_t k) const { return BlockHead(b_, match_, k); }

  // Whether the '{' token `k` opens a block of statements: a function's or
  // a statement's body, or a block of its own; not a type's body (after a
  // tag or struct, union or enum), whose members end in ',' or ';'.
  bool HoldsStatements(std::size_t k, std::string_view head) const {
    const char after = b_.scan.brackets[k].after;
    return !head.empty() || after == ')' || after == ';' || after == '{' || after == '}' || after == ':' ||
           after == 0;
  }

  // Whether a block of statements closed right after the code byte at
  // `before` would end in the middle of a statement.
  bool CutsAStatement(std::size_t before) const {
    const char c = b_.text[before];
    switch (c) {
      case ',': case '(': case '[': case '=': case '+': case '-': case '*': case '/': case '%':
      case '&': case '|': case '^': case '<': case '>': case '!': case '?': case '~': case '.':
        return true;
      case ')': {
        // The head of an if, for, while or switch, still without its statement.
        const std::size_t k = TokenAt(static_cast<std::int64_t>(before));
        if (k == b_.scan.brackets.size()) return false;
        const int open = match_.partner[k];
        return open != BracketProblem::kNone && !IsInsertion(open) &&
               b_.scan.brackets[static_cast<std::size_t>(open)].head;
      }
      default: {
        const std::string_view word = WordBefore(b_.text, before + 1);
        return word == "else" || word == "do";
      }
    }
  }

  const CulpritBasis& b_;
  const MatchResult& match_;
};

}  // namespace

std::string_view BlockHead(const CulpritBasis& basis, const MatchResult& match, std::size_t k) {
  // A '{' right after another ("if (x) { {") is the statement's body as
  // much as the first: one of the two is one too many.
  while (k > 0 && basis.scan.brackets[k].after == '{' && basis.scan.brackets[k - 1].ch == '{' &&
         !basis.scan.brackets[k - 1].in_directive) {
    --k;
  }
  const BracketToken& brace = basis.scan.brackets[k];
  if (brace.after != ')') {
    const std::string_view word = WordBefore(basis.text, brace.at.offset);
    return word == "else" || word == "do" ? word : std::string_view();
  }
  if (k == 0 || basis.scan.brackets[k - 1].ch != ')') return {};
  const int open = match.partner[k - 1];
  if (open == BracketProblem::kNone || IsInsertion(open)) return {};
  const BracketToken& paren = basis.scan.brackets[static_cast<std::size_t>(open)];
  return paren.head ? WordBefore(basis.text, paren.at.offset) : std::string_view();
}

namespace {

// The statements of `basis.facts` that the braces as `match` pairs them
// (with `insertions`) leave outside every block they need. One pass over the
// braces (BraceWalk) and the statements in text order, keeping how many
// loops and switches are open.
std::size_t StatementsOutsideTheirBlocks(const CulpritBasis& basis, const MatchResult& match,
                                        const std::vector<Insertion>& insertions) {
  const std::vector<Enclosed>& jumps = basis.facts.enclosed;
  if (jumps.empty()) return 0;
  enum Kind : std::uint8_t { kOther, kLoop, kSwitch };
  std::vector<Kind> open;
  int loops = 0;
  int switches = 0;
  const auto push = [&](std::size_t k) {
    // An assumed '{' heads no statement.
    const std::string_view head = k == BraceWalk::kAssumed ? std::string_view() : BlockHead(basis, match, k);
    const Kind kind = head == "for" || head == "while" || head == "do" ? kLoop : head == "switch" ? kSwitch : kOther;
    loops += kind == kLoop ? 1 : 0;
    switches += kind == kSwitch ? 1 : 0;
    open.push_back(kind);
  };
  const auto pop = [&] {
    if (open.empty()) return;
    loops -= open.back() == kLoop ? 1 : 0;
    switches -= open.back() == kSwitch ? 1 : 0;
    open.pop_back();
  };
  BraceWalk walk(basis, insertions);
  std::size_t count = 0;
  for (const Enclosed& jump : jumps) {
    walk.To(jump.offset, push, pop);
    if (jump.needs == Enclosed::Needs::kFunction) {
      if (open.empty()) ++count;
      continue;
    }
    if (jump.unbraced_loop) continue;
    if (loops == 0 && (jump.needs == Enclosed::Needs::kLoop || switches == 0)) ++count;
  }
  return count;
}

// Whether the statement whose body the '{' token `k` opens is itself the
// unbraced statement of an if ("if (c)\n  while (x)\n    {...}\nelse"):
// the code line before its head's ends an if's head.
bool InUnbracedIf(const CulpritBasis& basis, const MatchResult& match, std::size_t k) {
  const BracketToken& open = basis.scan.brackets[k];
  int head = open.at.line;  // from 1: the line of the head's '(' or of the code before the brace
  if (open.after == ')' && k > 0) {
    const int paren = match.partner[k - 1];
    if (paren == BracketProblem::kNone || IsInsertion(paren)) return false;
    head = basis.scan.brackets[static_cast<std::size_t>(paren)].at.line;
  } else if (open.first_on_line) {
    if (head < 2) return false;
    head = basis.last_code_line[static_cast<std::size_t>(head - 2)] + 1;
  }
  if (head < 2) return false;
  const int before = basis.last_code_line[static_cast<std::size_t>(head - 2)];  // 0-based
  if (before < 0) return false;
  const LineInfo& line = basis.scan.lines[static_cast<std::size_t>(before)];
  if (line.first_code < 0) return false;
  const auto at = static_cast<std::size_t>(line.first_code);
  return (WordFollows(basis.text, at, "if") || WordFollows(basis.text, at, "else")) && basis.EndsWithHead(before);
}

// The elses of `basis.facts` that follow no if as the braces pair (with
// `insertions`): after a '}' that closes another block, after a statement
// that no if's head begins, or right after a '{'. An else right after an assumed '}'
// is that brace's own question (PlacementGrammar::Violates).
std::size_t ElsesWithoutIf(const CulpritBasis& basis, const MatchResult& match,
                           const std::vector<Insertion>& insertions, std::vector<std::uint32_t>* where = nullptr) {
  std::size_t count = 0;
  for (const Else& e : basis.facts.elses) {
    const std::size_t before_this = count;
    if (e.before < 0) continue;
    const bool assumed = std::any_of(insertions.begin(), insertions.end(), [&](const Insertion& i) {
      return i.at.offset > e.before && i.at.offset <= e.offset;
    });
    if (assumed) continue;
    const char c = basis.text[static_cast<std::size_t>(e.before)];
    if ((c == ';' && !e.after_if_statement) || c == '{') ++count;  // no block begins with else
    if (c != '}') {
      if (where != nullptr && c == '{') where->push_back(e.offset);
      continue;
    }
    const std::size_t k = basis.TokenAt(e.before);
    if (k == basis.scan.brackets.size() || basis.scan.brackets[k].in_directive) continue;
    const int open = match.partner[k];
    if (open == BracketProblem::kNone || IsInsertion(open)) continue;
    if (BlockHead(basis, match, static_cast<std::size_t>(open)) != "if" &&
        !InUnbracedIf(basis, match, static_cast<std::size_t>(open))) {
      ++count;
    }
    if (where != nullptr && count > before_this) where->push_back(e.offset);
  }
  if (where != nullptr) {  // the ';' case counts before the '}' case's checks
    for (const Else& e : basis.facts.elses) {
      if (e.before >= 0 && basis.text[static_cast<std::size_t>(e.before)] == ';' && !e.after_if_statement &&
          std::find(where->begin(), where->end(), e.offset) == where->end()) {
        where->push_back(e.offset);
      }
    }
    std::sort(where->begin(), where->end());
  }
  return count;
}

// The assumed '{' of `insertions` that would open a block at file scope
// right after a '}' that ends one there ("}\n  return 0;\n}" read as "} {"):
// a block at file scope is a function's, a type's, an initializer's or a
// linkage specification's, and none of them begins right after a '}'.
// An empty block there, or one around its '}''s own line, stands for that
// '}' taken out (fix_its.h).
std::size_t BlocksAfterFileScopeEnds(const CulpritBasis& basis, const MatchResult& match,
                                     const std::vector<Insertion>& insertions) {
  std::size_t count = 0;
  BraceWalk walk(basis, insertions);
  int depth = 0;
  int depth_before_open = 0;
  for (std::size_t n = 0; n < insertions.size(); ++n) {
    const Insertion& i = insertions[n];
    if (i.ch != '{' || basis.CancelsDoubled(i)) continue;
    const int partner = n < match.insertion_partner.size() ? match.insertion_partner[n] : BracketProblem::kNone;
    if (partner != BracketProblem::kNone && !IsInsertion(partner)) {
      const BracketToken& close = basis.scan.brackets[static_cast<std::size_t>(partner)];
      if (NextCode(basis.text, i.at.offset) == close.at.offset || close.at.line == i.at.line) continue;
    }
    // The '}' right before it, or on an earlier line, blanks between.
    const std::string_view t = basis.text;
    std::size_t at = i.at.offset;
    while (at > 0 && (t[at - 1] == ' ' || t[at - 1] == '\t' || t[at - 1] == '\n' || t[at - 1] == '\r')) --at;
    if (at == 0 || t[at - 1] != '}') continue;
    const std::size_t before = basis.TokenAt(static_cast<std::int64_t>(at) - 1);
    if (before == basis.scan.brackets.size() || basis.scan.brackets[before].in_directive) continue;
    walk.To(i.at.offset, [&](std::size_t) { depth_before_open = depth++; }, [&] { depth = std::max(depth - 1, 0); });
    if (depth_before_open == 0) ++count;
  }
  return count;
}

// The '{' that stand between a statement's keyword and its '(' ("if{(n>0){"),
// unless an assumed '}' right after one takes it out.
std::size_t BracesBeforeAHeadsParenthesis(const CulpritBasis& basis, const std::vector<Insertion>& insertions) {
  std::size_t count = 0;
  for (const std::size_t k : basis.braces_before_paren) {
    const BracketToken& t = basis.scan.brackets[k];
    const bool taken_out = std::any_of(insertions.begin(), insertions.end(), [&](const Insertion& i) {
      return i.ch == '}' && i.at.offset == t.at.offset + 1;
    });
    if (!taken_out) ++count;
  }
  return count;
}

}  // namespace

std::vector<std::uint32_t> ElsesWithoutIf(const CulpritBasis& basis) {
  std::vector<std::uint32_t> where;
  ElsesWithoutIf(basis, basis.base, {}, &where);
  return where;
}

GrammarCount GrammarViolations(const CulpritBasis& basis, const MatchResult& match,
                               const std::vector<Insertion>& insertions) {
  const PlacementGrammar grammar(basis, match);
  GrammarCount count;
  count.text = StatementsOutsideTheirBlocks(basis, match, insertions) + ElsesWithoutIf(basis, match, insertions) +
               BracesBeforeAHeadsParenthesis(basis, insertions);
  for (std::size_t k = 0; k < insertions.size(); ++k) {
    const int partner = k < match.insertion_partner.size() ? match.insertion_partner[k] : BracketProblem::kNone;
    if (grammar.Violates(insertions[k], partner)) ++count.assumed;
  }
  count.assumed += BlocksAfterFileScopeEnds(basis, match, insertions);
  return count;
}

}  // namespace diag
