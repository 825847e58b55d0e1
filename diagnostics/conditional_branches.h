// Follows a text's preprocessor conditionals the way a compiler sees one
// branch of each, without evaluating them.
//
// Of "#if/#ifdef/#ifndef ... #elif ... #else ... #endif" the first branch is
// taken as the one compiled, and every later branch is "another branch": C
// all the same (its literals and comments are still read), but its brackets
// do not take part in nesting, so that branches which each open a brace
// count once. "#if 0" is the exception: its text is left out entirely (it
// need not be C), and the branch after it, if any, is the one taken.
//
// Directives are fed in text order; nesting is kept on a stack, so the cost
// is constant per directive. A stray "#endif" or "#else" is ignored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace diag {

// The start of a directive as the branches need it: its name and whether
// its condition is the literal 0 ("#if 0", "# elif 0 // off").
struct DirectiveHead {
  std::string_view name;  // the word after '#' and blanks; empty when none
  bool zero = false;
};

// Reads the directive whose '#' is just before `after_hash` in `text`.
DirectiveHead ReadDirectiveHead(std::string_view text, std::size_t after_hash);

class ConditionalBranches {
 public:
  // A directive: `name` is its word ("if", "ifdef", "elif", "else",
  // "endif", ...), `zero` whether its condition is the literal 0.
  void Follow(std::string_view name, bool zero);

  // Text that "#if 0" leaves out.
  bool LeftOut() const { return left_out_depth_ > 0; }
  // Text of a branch after the one taken (or left out).
  bool Skipped() const { return LeftOut() || later_branches_ > 0; }

 private:
  enum class Branch : std::uint8_t { kTaken, kZero, kLater };

  std::vector<Branch> open_;  // conditionals open outside left-out text
  int later_branches_ = 0;    // entries of open_ that are kLater
  int left_out_depth_ = 0;    // conditionals open since "#if 0", 0 outside
};

}  // namespace diag
