// The rules by which brackets pair, with recovery, so that one run reports
// every problem and not only the first. The matcher of scanned tokens
// (bracket_matcher.h) and the streaming pass over a whole text
// (plain_nesting.h) both follow them; only what they keep differs.
//
// Rules, in order, for a closer that does not fit the innermost open bracket:
//  - if an opener of its kind is open further out (for ')' and ']' only up to
//    the innermost '{' that was not itself opened inside parentheses, since
//    parentheses do not span braces), every opener in between is never
//    closed, and the closer closes that opener;
//  - if it is ')' or ']' inside '(' or '[', it is the wrong kind: when the
//    next bracket is the right closer the wrong one is skipped, otherwise it
//    is taken to close the opener (a typo);
//  - otherwise it has no opener and is skipped.
// At the end every opener still open is never closed (the caller reports
// what its stack holds).
//
// Whether an opener of a kind is open further out is known from counts kept
// beside the stack, so every bracket costs constant time, however deep the
// nesting (a closer that finds no opener does not search the stack).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "diagnostics/scan/scan_types.h"

namespace diag {

enum class BracketProblemKind : std::uint8_t {
  kUnmatchedCloser,  // `item` has no opener
  kWrongCloser,      // `item` does not fit the opener `other`
  kNeverClosed,      // opener `item` is cut off by closer `other`, or open at the end (no other)
};

// A stack entry's tag: the opener's kind (1 round, 2 square, 3 curly) and
// whether it is a brace that parentheses do not span.
namespace nesting_tag {
constexpr std::uint8_t kRound = 1;
constexpr std::uint8_t kSquare = 2;
constexpr std::uint8_t kCurly = 3;
constexpr std::uint8_t kKindMask = 3;
constexpr std::uint8_t kBarrier = 4;

inline std::uint8_t KindOf(char c) {
  return c == '(' || c == ')' ? kRound : c == '[' || c == ']' ? kSquare : kCurly;
}
inline char OpenerOf(std::uint8_t tag) {
  const std::uint8_t kind = tag & kKindMask;
  return kind == kRound ? '(' : kind == kSquare ? '[' : '{';
}
}  // namespace nesting_tag

// `Stack` holds the open brackets: Push(item, tag), Empty(), TopTag(),
// TopItem(), Pop() (the item). `Events` hears what the rules decide:
// Pair(opener, closer) and Problem(kind, item, item_char, has_other, other,
// other_char).
template <typename Stack, typename Events>
class NestingRules {
 public:
  using Item = decltype(std::declval<Stack&>().Pop());

  NestingRules(Stack* stack, Events* events) : stack_(*stack), events_(*events) {}

  // An opener; `barrier`: a '{' not opened inside parentheses.
  void Open(Item item, char c, bool barrier) {
    std::uint8_t tag = nesting_tag::KindOf(c);
    if (tag == nesting_tag::kCurly) {
      ++curly_;
      if (barrier) {
        tag |= nesting_tag::kBarrier;
        SaveSegment();
      }
    } else {
      ++segment_[tag - 1];
    }
    stack_.Push(item, tag);
  }

  // A closer; `next` is the bracket that follows it in order, '\0' at the
  // end of the text.
  void Close(Item closer, char c, char next) {
    const std::uint8_t want = nesting_tag::KindOf(c);
    if (!stack_.Empty() && (stack_.TopTag() & nesting_tag::kKindMask) == want) {
      events_.Pair(PopOpener(), closer);
      return;
    }
    const bool further_out = want == nesting_tag::kCurly ? curly_ > 0 : segment_[want - 1] > 0;
    if (further_out) {
      while ((stack_.TopTag() & nesting_tag::kKindMask) != want) {
        const char cut_off = nesting_tag::OpenerOf(stack_.TopTag());
        events_.Problem(BracketProblemKind::kNeverClosed, PopOpener(), cut_off, true, closer, c);
      }
      events_.Pair(PopOpener(), closer);
      return;
    }
    const std::uint8_t top = stack_.Empty() ? 0 : stack_.TopTag() & nesting_tag::kKindMask;
    if ((top == nesting_tag::kRound || top == nesting_tag::kSquare) && want != nesting_tag::kCurly) {
      const char open = nesting_tag::OpenerOf(top);
      events_.Problem(BracketProblemKind::kWrongCloser, closer, c, true, stack_.TopItem(), open);
      if (next != PartnerOf(open)) events_.Pair(PopOpener(), closer);
      return;
    }
    events_.Problem(BracketProblemKind::kUnmatchedCloser, closer, c, false, closer, '\0');
  }

  // Pops the innermost opener, keeping the counts.
  Item PopOpener() {
    const std::uint8_t tag = stack_.TopTag();
    const std::uint8_t kind = tag & nesting_tag::kKindMask;
    if (kind == nesting_tag::kCurly) {
      --curly_;
      if ((tag & nesting_tag::kBarrier) != 0) RestoreSegment();
    } else {
      --segment_[kind - 1];
    }
    return stack_.Pop();
  }

 private:
  // The counts of '(' and '[' above a barrier are put aside while it is
  // open; runs of the same counts share one record.
  struct Saved {
    std::uint32_t round = 0;
    std::uint32_t square = 0;
    std::uint32_t run = 0;
  };

  void SaveSegment() {
    if (!saved_.empty() && saved_.back().round == segment_[0] && saved_.back().square == segment_[1]) {
      ++saved_.back().run;
    } else {
      saved_.push_back(Saved{segment_[0], segment_[1], 1});
    }
    segment_[0] = segment_[1] = 0;
  }

  void RestoreSegment() {
    segment_[0] = saved_.back().round;
    segment_[1] = saved_.back().square;
    if (--saved_.back().run == 0) saved_.pop_back();
  }

  Stack& stack_;
  Events& events_;
  std::uint32_t curly_ = 0;              // '{' open anywhere
  std::uint32_t segment_[2] = {0, 0};    // '(' and '[' open above the innermost barrier
  std::vector<Saved> saved_;
};

}  // namespace diag
