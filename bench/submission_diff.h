// What changed between two versions of a program, as far as the accuracy
// run needs it: the bracket edits (a shortest script of bracket insertions
// and deletions that turns the brackets of one into those of the other,
// every other change left out) and which line of one holds the same code as
// which line of the other.
//
// Both are shortest edit scripts (a longest common subsequence), found in
// time and memory of the product of the two lengths: meant for programs of
// a few hundred lines. Where several shortest scripts exist, `Leaning` picks
// the one whose edits stand earliest or latest; a caller that wants to know
// whether the edits are clear compares the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace accuracy {

enum class Leaning : std::uint8_t { kEarliest, kLatest };

struct BracketEdit {
  enum class Op : std::uint8_t { kInsert, kDelete };
  Op op = Op::kInsert;
  char bracket = 0;
  // kDelete: the deleted bracket of `from`. kInsert: the bracket of `from`
  // before which it goes (from.size(): at the end).
  std::size_t from_index = 0;
  // kInsert: the inserted bracket of `to`. kDelete: the bracket of `to`
  // before which the deleted one stood (to.size(): at the end).
  std::size_t to_index = 0;

  bool operator==(const BracketEdit& o) const {
    return op == o.op && bracket == o.bracket && from_index == o.from_index && to_index == o.to_index;
  }
};

// The edits that turn the brackets `from` (one character per bracket, in
// text order) into `to`, in text order.
std::vector<BracketEdit> ShortestBracketEdits(std::string_view from, std::string_view to, Leaning leaning);

// For each line of `to` (index 0 is line 1), the line of `from` that holds
// the same text, or 0 when none does, by a shortest line diff. Lines are
// compared as given (a caller strips what should not count); empty lines
// take no part and pair with nothing.
std::vector<int> PairLines(const std::vector<std::string>& from, const std::vector<std::string>& to);

}  // namespace accuracy
