// Follows a text's preprocessor conditionals the way a compiler sees one
// branch of each, without evaluating them, and checks that the branches of
// each conditional agree about nesting.
//
// Of "#if/#ifdef/#ifndef ... #elif ... #else ... #endif" one branch is
// taken as the one compiled, and every other branch is "another branch": C
// all the same (its literals and comments are still read), but its brackets
// do not take part in nesting, so that branches which each open a brace
// count once. The branch taken is the first one that can be:
//  - a branch whose condition the line decides ("#if 0", "#elif 0",
//    directive_head.h) is left out entirely (it need not be C), and so is
//    every branch after one whose condition is decided true ("#if 1" ...
//    "#else"): no compiler sees them;
//  - the reading is consistent about macros: inside a branch what its test
//    says holds ("#ifdef X": X is defined; its "#else": X is not), as does
//    what "#define X" and "#undef X" say of a macro tested before, and a
//    later test of a macro so assumed is decided by it. "#ifdef X ...
//    #else {" followed by "#ifndef X }" is then read as one build reads it.
//    What is assumed in the branch taken holds after it; what is assumed in
//    another branch, only until it ends (each branch is read in its own
//    build, so that it is read alike whether it is taken or not). A branch
//    decided false is still C and still compared; only the choice of the
//    branch taken follows the assumption. A macro not tested yet takes the
//    first branch.
//
// Branches are alternatives, so each should leave the nesting as its
// siblings do. Every bracket of code outside directives and left-out text is
// noted (NoteBracket); a branch's shape is what its brackets leave unpaired
// ("}{" for "} else {"), a nested conditional counting with its reference
// branch's shape. The reference is the branch taken by default; when every
// branch is left out or decided false, the reading takes none, and the
// others are compared with an empty one. A conditional with a branch of
// another shape is "disagreeing", and Disagreeing() names it with the first
// such branch. Which of the two is wrong is for the caller to find:
// scanning again with those branches taken instead (a ConditionalBranches
// built with the choices) shows the nesting either branch gives; a choice
// assumes what its branch's test says, so the conditionals after it follow.
// A branch that holds a disagreeing conditional is chosen in place of its
// conditional's own, so that the inner one is seen; Surrounding() chooses
// only those, to see the inner one's reference.
//
// Directives are fed in text order; nesting is kept on a stack, and the
// macros assumed in a table of at most kMaxMacros names, so the cost is
// constant per directive and per bracket. A stray "#endif" or "#else" is
// ignored; a conditional that never ends is not checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diagnostics/preprocessor/directive_head.h"

namespace diag {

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

  // A directive, any directive: the conditionals' own, and "#define" and
  // "#undef", which change what the macros are assumed to be. A condition
  // naming __cplusplus may have branches that differ on purpose
  // ("extern \"C\" {" for C++ alone).
  void Follow(const DirectiveHead& head);

  // A bracket of code outside directives, in any branch.
  void NoteBracket(char c);

  // Text that no compiler sees ("#if 0", the "#else" of "#if 1").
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
  static constexpr std::size_t kMaxMacros = 4096;

  // How many open conditionals are in a branch chosen in place of their
  // reference (with choices given).
  int ChosenOpen() const;

 private:
  enum class Branch : std::uint8_t { kTaken, kLeftOut, kLater };

  // What a branch's condition says of one macro: `macro` is defined, or not.
  struct MacroTest {
    std::string macro;
    bool defined = true;
  };

  struct Group {
    int id = 0;
    int branch = 0;          // the current branch's number
    Branch state = Branch::kTaken;
    int choice = -1;         // the branch chosen in place of the reference, or -1
    int reference = -1;      // the branch taken by default, or -1
    std::string reference_shape;
    std::string shape;       // of the current branch so far
    int differs = -1;        // the first branch shaped unlike the reference
    int holds_choice = -1;   // a branch holding a conditional to be seen
    bool on_purpose = false; // its branches may differ (about C++)
    bool decided = false;    // a branch's condition was true: the rest is left out
    // Branches met before the reference, with their shapes, to compare
    // with it once it is known (or with an empty one if it never comes).
    std::vector<std::pair<int, std::string>> before_reference;
    std::vector<MacroTest> tests;  // the tests of one macro among its conditions so far
    std::size_t undo_mark = 0;     // undo_'s size when the current branch began
  };

  // What a macro was assumed to be before an assumption made in a branch
  // not taken, to be restored when that branch ends.
  struct Undo {
    enum Was : std::uint8_t { kNone, kDefined, kUndefined };
    std::string macro;
    Was was = kNone;
  };

  void Open(const DirectiveHead& head);
  void Switch(const DirectiveHead& head);
  void Close();
  void StartBranch(Group* group, const DirectiveHead& head);  // a branch that is not left out
  void LeaveOut(Group* group);
  void EndBranch(Group* group);
  static void Compare(Group* group, int branch, const std::string& shape, const std::string& reference);
  void SetState(Group* group, Branch state);
  int ChoiceFor(int id) const;
  bool DecidedFalse(const DirectiveHead& head) const;
  void Assume(std::string_view macro, bool defined);
  void AssumeInside(const Group& group, const DirectiveHead& head);
  void UndoTo(std::size_t mark);

  std::vector<BranchChoice> choices_;
  std::vector<BranchChoice> disagreeing_;
  std::vector<BranchChoice> surrounding_;
  std::vector<Group> open_;   // conditionals open outside left-out text
  std::unordered_map<std::string, bool> assumed_;  // macro: assumed defined
  std::vector<Undo> undo_;
  int next_id_ = 0;
  int later_branches_ = 0;    // entries of open_ that are kLater
  int left_out_depth_ = 0;    // conditionals open since the text was left out, 0 outside
};

}  // namespace diag
