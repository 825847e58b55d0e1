#include "diagnostics/bracket_matcher.h"

#include <cstddef>

namespace diag {

namespace {

class Matcher {
 public:
  Matcher(const std::vector<BracketToken>& tokens, const std::vector<Insertion>& insertions)
      : tokens_(tokens), insertions_(insertions) {
    result_.partner.assign(tokens.size(), BracketProblem::kNone);
    result_.insertion_partner.assign(insertions.size(), BracketProblem::kNone);
    order_.reserve(tokens.size() + insertions.size());
    // Merge by offset; an insertion goes before a real bracket at its offset.
    std::size_t k = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      while (k < insertions.size() && insertions[k].at.offset <= tokens[i].at.offset) {
        order_.push_back(InsertionRef(static_cast<int>(k++)));
      }
      order_.push_back(static_cast<int>(i));
    }
    while (k < insertions.size()) order_.push_back(InsertionRef(static_cast<int>(k++)));
  }

  MatchResult Run() {
    for (std::size_t pos = 0; pos < order_.size(); ++pos) {
      const int ref = order_[pos];
      if (IsOpener(Char(ref))) {
        stack_.push_back(ref);
      } else {
        Close(ref, pos);
      }
    }
    for (int ref : stack_) Report(BracketProblemKind::kNeverClosed, ref, BracketProblem::kNone);
    return std::move(result_);
  }

 private:
  char Char(int ref) const {
    return IsInsertion(ref) ? insertions_[InsertionIndex(ref)].ch : tokens_[ref].ch;
  }

  void Pair(int a, int b) {
    Partner(a) = b;
    Partner(b) = a;
  }
  int& Partner(int ref) {
    return IsInsertion(ref) ? result_.insertion_partner[InsertionIndex(ref)] : result_.partner[ref];
  }

  void Report(BracketProblemKind kind, int item, int other) {
    result_.problems.push_back(BracketProblem{kind, item, other});
  }

  void Close(int ref, std::size_t pos) {
    const char want = PartnerOf(Char(ref));
    if (!stack_.empty() && Char(stack_.back()) == want) {
      Pair(stack_.back(), ref);
      stack_.pop_back();
      return;
    }
    // An opener of this kind further out?
    for (std::size_t d = stack_.size(); d-- > 0;) {
      const char open = Char(stack_[d]);
      if (open == want) {
        for (std::size_t e = d + 1; e < stack_.size(); ++e) {
          Report(BracketProblemKind::kNeverClosed, stack_[e], ref);
        }
        Pair(stack_[d], ref);
        stack_.resize(d);
        return;
      }
      // Parentheses do not span braces, except braces opened inside them
      // (initializers, compound literals, lambdas).
      if (open == '{' && (IsInsertion(stack_[d]) || !tokens_[stack_[d]].in_parens)) break;
    }
    const char top = stack_.empty() ? '\0' : Char(stack_.back());
    if ((top == '(' || top == '[') && want != '{') {
      Report(BracketProblemKind::kWrongCloser, ref, stack_.back());
      const bool next_fits = pos + 1 < order_.size() && Char(order_[pos + 1]) == PartnerOf(top);
      if (!next_fits) {
        Pair(stack_.back(), ref);
        stack_.pop_back();
      }
      return;
    }
    Report(BracketProblemKind::kUnmatchedCloser, ref, BracketProblem::kNone);
  }

  const std::vector<BracketToken>& tokens_;
  const std::vector<Insertion>& insertions_;
  std::vector<int> order_;
  std::vector<int> stack_;
  MatchResult result_;
};

}  // namespace

MatchResult MatchBrackets(const std::vector<BracketToken>& tokens,
                          const std::vector<Insertion>& insertions) {
  return Matcher(tokens, insertions).Run();
}

}  // namespace diag
