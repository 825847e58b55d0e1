/*
 * Merges the scanned brackets and the assumed ones into one order by offset and walks it once,
 * handing openers and closers to NestingRules. The rules work on the shared stack of open brackets
 * and call back Pair and Problem, which write into the result. The stack and the result hold
 * references, not characters, so a bracket's character is looked up in the input vectors. What is
 * still on the stack after the walk was never closed.
 */
#include "diagnostics/repair/bracket_matcher.h"

#include <cstddef>
#include <cstdint>

namespace diag {

namespace {

// The open brackets as references, each with its tag.
class RefStack {
 public:
  void Push(int ref, std::uint8_t tag) { entries_.push_back(Entry{ref, tag}); }
  bool Empty() const { return entries_.empty(); }
  // The stack must not be empty here, nor in TopItem and Pop: back() has no meaning then.
  std::uint8_t TopTag() const { return entries_.back().tag; }
  int TopItem() const { return entries_.back().ref; }
  int Pop() {
    const int ref = entries_.back().ref;
    entries_.pop_back();
    return ref;
  }
  template <typename Each>
  void ForEachFromBottom(Each each) const {
    for (const Entry& e : entries_) each(e.ref);
  }

 private:
  struct Entry {
    int ref;
    std::uint8_t tag;
  };
  std::vector<Entry> entries_;
};

class Matcher {
 public:
  Matcher(const std::vector<BracketToken>& tokens, const std::vector<Insertion>& insertions)
      : tokens_(tokens), insertions_(insertions) {
    // Unpaired brackets keep kNone. Zero or -1 would not do as the mark, since they name token 0
    // and insertion 0.
    result_.partner.assign(tokens.size(), BracketProblem::kNone);
    result_.insertion_partner.assign(insertions.size(), BracketProblem::kNone);
    order_.reserve(tokens.size() + insertions.size());
    // Merge by offset; an insertion goes before a real bracket at its offset.
    std::size_t k = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      // Both lists must already be sorted by offset. Tokens at 0, 4 and 6 with an insertion at 4
      // give the order 0, -1, 1, 2.
      while (k < insertions.size() && insertions[k].at.offset <= tokens[i].at.offset) {
        order_.push_back(InsertionRef(static_cast<int>(k++)));
      }
      order_.push_back(static_cast<int>(i));
    }
    while (k < insertions.size()) order_.push_back(InsertionRef(static_cast<int>(k++)));
  }

  MatchResult Run() {
    NestingRules<RefStack, Matcher> rules(&stack_, this);
    for (std::size_t pos = 0; pos < order_.size(); ++pos) {
      const int ref = order_[pos];
      const char c = Char(ref);
      if (IsOpener(c)) {
        // Parentheses do not span braces, except braces opened inside them
        // (initializers, compound literals, lambdas).
        rules.Open(ref, c, c == '{' && (IsInsertion(ref) || !tokens_[ref].in_parens));
      } else {
        // The rules also see the next bracket in the merged order, assumed ones included, or '\0'
        // after the last.
        rules.Close(ref, c, pos + 1 < order_.size() ? Char(order_[pos + 1]) : '\0');
      }
    }
    // Bottom first means text order, but these problems come after those found during the walk, so
    // the list as a whole is not sorted by offset.
    stack_.ForEachFromBottom([this](int ref) { Report(BracketProblemKind::kNeverClosed, ref, BracketProblem::kNone); });
    // Moves the result out, so a Matcher can run only once.
    return std::move(result_);
  }

  // What the rules decide.
  void Pair(int a, int b) {
    // Written both ways; a real bracket's partner is negative when it is an insertion.
    Partner(a) = b;
    Partner(b) = a;
  }
  void Problem(BracketProblemKind kind, int item, char /*item_char*/, bool has_other, int other, char /*other_char*/) {
    Report(kind, item, has_other ? other : BracketProblem::kNone);
  }

 private:
  char Char(int ref) const {
    return IsInsertion(ref) ? insertions_[InsertionIndex(ref)].ch : tokens_[ref].ch;
  }

  int& Partner(int ref) {
    return IsInsertion(ref) ? result_.insertion_partner[InsertionIndex(ref)] : result_.partner[ref];
  }

  void Report(BracketProblemKind kind, int item, int other) {
    result_.problems.push_back(BracketProblem{kind, item, other});
  }

  const std::vector<BracketToken>& tokens_;
  const std::vector<Insertion>& insertions_;
  std::vector<int> order_;
  RefStack stack_;
  MatchResult result_;
};

}  // namespace

MatchResult MatchBrackets(const std::vector<BracketToken>& tokens,
                          const std::vector<Insertion>& insertions) {
  return Matcher(tokens, insertions).Run();
}

}  // namespace diag
