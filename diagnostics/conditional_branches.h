// Follows a text's preprocessor conditionals the way a compiler sees one
// branch of each, without evaluating them, and checks that the branches of
// each conditional agree about nesting.
//
// Of "#if/#ifdef/#ifndef ... #elif ... #else ... #endif" the first branch is
// taken as the one compiled, and every later branch is "another branch": C
// all the same (its literals and comments are still read), but its brackets
// do not take part in nesting, so that branches which each open a brace
// count once. "#if 0" is the exception: its text is left out entirely (it
// need not be C), and the branch after it, if any, is the one taken.
//
// Branches are alternatives, so each should leave the nesting as its
// siblings do. Every bracket of code outside directives and left-out text is
// noted (NoteBracket); a branch's shape is what its brackets leave unpaired
// ("}{" for "} else {"), a nested conditional counting with its reference
// branch's shape. The reference is the first branch not left out; a
// conditional with a branch of another shape is "disagreeing", and
// Disagreeing() names it with the first such branch. Which of the two is
// wrong is for the caller to find: scanning again with those branches taken
// instead (a ConditionalBranches built with the choices) shows the nesting
// either branch gives. A branch that holds a disagreeing conditional is
// chosen in place of its conditional's own, so that the inner one is seen;
// Surrounding() chooses only those, to see the inner one's reference.
//
// Directives are fed in text order; nesting is kept on a stack, so the cost
// is constant per directive and per bracket. A stray "#endif" or "#else" is
// ignored; a conditional that never ends is not checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace diag {

// The start of a directive as the branches need it: its name and whether
// its condition is the literal 0 ("#if 0", "# elif 0 // off").
struct DirectiveHead {
  std::string_view name;  // the word after '#' and blanks; empty when none
  bool zero = false;
  bool about_cplusplus = false;  // its line names __cplusplus
};

// Reads the directive whose '#' is just before `after_hash` in `text`.
DirectiveHead ReadDirectiveHead(std::string_view text, std::size_t after_hash);

// A branch to take in place of the first: `group` counts the conditionals
// outside left-out text in text order from 0, `branch` their branches from 0
// (the "#if" line's own).
struct BranchChoice {
  int group = 0;
  int branch = 0;
};

class ConditionalBranches {
 public:
  ConditionalBranches() = default;
  // Takes the chosen branches (sorted by group) instead of the first.
  explicit ConditionalBranches(std::vector<BranchChoice> choices) : choices_(std::move(choices)) {}

  // A directive: `name` is its word ("if", "ifdef", "elif", "else",
  // "endif", ...), `zero` whether its condition is the literal 0,
  // `about_cplusplus` whether it names __cplusplus: the branches of such a
  // conditional differ on purpose ("extern \"C\" {" for C++ alone).
  void Follow(std::string_view name, bool zero, bool about_cplusplus = false);

  // A bracket of code outside directives, in any branch.
  void NoteBracket(char c);

  // Text that "#if 0" leaves out.
  bool LeftOut() const { return left_out_depth_ > 0; }
  // Text of a branch other than the one taken (or left out).
  bool Skipped() const { return LeftOut() || later_branches_ > 0; }

  // The conditionals ended so far whose branches disagree (or that hold
  // one), each with the branch to take to see it; in text order of their
  // "#endif", at most kMaxChoices of them.
  const std::vector<BranchChoice>& Disagreeing() const { return disagreeing_; }
  // The branches to take to see the reference branches of disagreeing
  // conditionals that lie in other branches: only those that hold one.
  const std::vector<BranchChoice>& Surrounding() const { return surrounding_; }
  static constexpr std::size_t kMaxChoices = 64;

  // How many open conditionals are in a branch chosen in place of their
  // reference (with choices given).
  int ChosenOpen() const;

 private:
  enum class Branch : std::uint8_t { kTaken, kZero, kLater };

  struct Group {
    int id = 0;
    int branch = 0;          // the current branch's number
    Branch state = Branch::kTaken;
    int choice = -1;         // the branch chosen in place of the first, or -1
    int reference = -1;      // the first branch not left out, or -1
    std::string reference_shape;
    std::string shape;       // of the current branch so far
    int differs = -1;        // the first branch shaped unlike the reference
    int holds_choice = -1;   // a branch holding a conditional to be seen
    bool on_purpose = false; // its branches may differ (about C++)
  };

  void Open(bool zero, bool about_cplusplus);
  void Switch();
  void Close();
  void StartBranch(Group* group);  // a branch that is not left out
  void EndBranch(Group* group);
  void SetState(Group* group, Branch state);
  int ChoiceFor(int id) const;

  std::vector<BranchChoice> choices_;
  std::vector<BranchChoice> disagreeing_;
  std::vector<BranchChoice> surrounding_;
  std::vector<Group> open_;   // conditionals open outside left-out text
  int next_id_ = 0;
  int later_branches_ = 0;    // entries of open_ that are kLater
  int left_out_depth_ = 0;    // conditionals open since "#if 0", 0 outside
};

}  // namespace diag
