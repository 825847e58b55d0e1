#include "diagnostics/preprocessor/conditional_branches.h"
#include "diagnostics/preprocessor/directive_head.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diag {
namespace {

// Feeds directive lines without their '#' ("if 0", "ifdef X", "else",
// ...) and renders the state after each: "c" compiled, "o" another branch,
// "x" left out.
std::string Follow(const std::vector<std::string>& directives) {
  ConditionalBranches branches;
  std::string out;
  for (const std::string& d : directives) {
    branches.Follow(ReadDirectiveHead(d, 0));
    out += branches.LeftOut() ? 'x' : branches.Skipped() ? 'o' : 'c';
  }
  return out;
}

struct Case {
  const char* name;
  std::vector<std::string> directives;
  const char* states;
};

class FollowingConditionals : public testing::TestWithParam<Case> {};

TEST_P(FollowingConditionals, TakesTheFirstBranch) {
  EXPECT_EQ(Follow(GetParam().directives), GetParam().states);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FollowingConditionals,
    testing::Values(
        Case{"IfElse", {"ifdef A", "else", "endif"}, "coc"},
        Case{"ElifChain", {"if A", "elif B", "elif C", "else", "endif"}, "coooc"},
        Case{"NestedInLaterBranch", {"if A", "else", "ifdef B", "else", "endif", "endif"}, "cooooc"},
        Case{"NestedInTakenBranch", {"if A", "ifdef B", "else", "endif", "else", "endif"}, "ccococ"},
        Case{"IfZeroThenElse", {"if 0", "else", "endif"}, "xcc"},
        Case{"IfZeroElifThenElse", {"if 0", "elif B", "else", "endif"}, "xcoc"},
        Case{"IfZeroElifZero", {"if 0", "elif 0", "else", "endif"}, "xxcc"},
        Case{"NestedInIfZero", {"if 0", "ifdef B", "else", "endif", "else", "endif"}, "xxxxcc"},
        Case{"ElifZeroIsLeftOut", {"if A", "elif 0", "else", "endif"}, "cxoc"},
        // No compiler sees what follows a branch whose condition is true.
        Case{"IfOneThenElse", {"if 1", "else", "endif"}, "cxc"},
        Case{"IfOneThenElifs", {"if 1", "elif B", "elif 1", "else", "endif"}, "cxxxc"},
        Case{"ElifOneAfterIfZero", {"if 0", "elif 1", "else", "endif"}, "xcxc"},
        Case{"ElifOneAfterAnother", {"if A", "elif 1", "else", "endif"}, "coxc"},
        Case{"NestedAfterIfOne", {"if 1", "else", "ifdef B", "else", "endif", "endif"}, "cxxxxc"},
        Case{"IfOneInALaterBranch", {"ifdef A", "else", "if 1", "else", "endif", "endif"}, "cooxoc"},
        Case{"DecidingLiterals", {"if 0 && defined(B)", "elif 1 || B", "else", "endif"}, "xcxc"},
        Case{"LiteralsThatDoNotDecide", {"if 0 || B", "endif", "if 0 < N", "endif", "if 0x0", "endif"}, "cccccc"},
        Case{"StrayEndifAndElse", {"endif", "else", "ifdef A", "endif"}, "cccc"},
        // One macro's tests agree: what a branch taken says of it holds
        // for the conditionals after it.
        Case{"IfdefThenIfndef", {"ifdef X", "endif", "ifndef X", "else", "endif"}, "ccocc"},
        Case{"ElseTakenThenIfdef", {"ifndef X", "else", "endif", "ifdef X", "else", "endif"}, "cococc"},
        Case{"DefinedForms", {"if defined(X)", "endif", "if !defined X", "elif defined ( X )", "endif"}, "ccocc"},
        Case{"DefineChangesWhatIsAssumed", {"ifndef X", "define X 1", "endif", "ifdef X", "else", "endif"}, "ccccoc"},
        Case{"UndefToo", {"ifdef X", "undef X", "endif", "ifdef X", "else", "endif"}, "cccocc"},
        Case{"DefineInALaterBranchChangesNothing",
             {"ifdef X", "else", "undef X", "endif", "ifdef X", "endif"}, "cooccc"},
        // Each branch is read in a build of its own: what a branch not
        // taken assumes holds until it ends.
        Case{"AssumedInABranchNotTaken",
             {"ifdef A", "else", "ifndef X", "endif", "ifdef X", "else", "endif", "endif", "ifdef X", "endif"},
             "cooooooccc"},
        Case{"OtherConditionsAreNotTests", {"ifdef X", "endif", "if X", "endif", "if defined(X) && Y", "endif"}, "cccccc"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Feeds directive lines and brackets ("{", "}", "(", ...) and renders the
// choices that show the disagreeing conditionals, "group:branch" each, then
// "|" and the surrounding choices.
std::string Disagreements(const std::vector<std::string>& items) {
  ConditionalBranches branches;
  for (const std::string& item : items) {
    if (item.size() == 1 && std::string("()[]{}").find(item[0]) != std::string::npos) {
      branches.NoteBracket(item[0]);
      continue;
    }
    branches.Follow(ReadDirectiveHead(item, 0));
  }
  std::string out;
  for (const BranchChoice& c : branches.Disagreeing()) out += std::to_string(c.group) + ":" + std::to_string(c.branch) + " ";
  out += "|";
  for (const BranchChoice& c : branches.Surrounding()) out += " " + std::to_string(c.group) + ":" + std::to_string(c.branch);
  return out;
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> items;
  const char* disagreements;
};

class ComparingBranches : public testing::TestWithParam<ShapeCase> {};

TEST_P(ComparingBranches, NamesTheBranchThatDiffers) {
  EXPECT_EQ(Disagreements(GetParam().items), GetParam().disagreements);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComparingBranches,
    testing::Values(
        ShapeCase{"EachBranchOpensABrace", {"if A", "{", "else", "{", "endif", "}"}, "|"},
        ShapeCase{"ElseBranchLostItsCloser", {"if A", "{", "}", "else", "{", "endif"}, "0:1 |"},
        ShapeCase{"FirstBranchDiffersFromTheRest", {"if A", "(", "elif B", "else", "endif"}, "0:1 |"},
        ShapeCase{"ThirdBranchDiffers", {"if A", "elif B", "else", "]", "endif"}, "0:2 |"},
        ShapeCase{"CloseThenOpenIsItsOwnShape", {"if A", "}", "{", "else", "{", "}", "endif"}, "0:1 |"},
        ShapeCase{"OneBranchAlone", {"ifdef A", "{", "endif"}, "|"},
        ShapeCase{"IfZeroTextIsLeftOut", {"if 0", "{", "else", "endif"}, "|"},
        ShapeCase{"ZeroBranchesAreNoReference", {"if 0", "{", "elif 0", "(", "else", "[", "]", "endif"}, "|"},
        ShapeCase{"TextAfterIfOneIsLeftOut", {"if 1", "[", "]", "else", "{", "endif"}, "|"},
        ShapeCase{"NestedInALaterBranch",
                  {"if A", "else", "ifdef B", "(", ")", "else", "(", "endif", "endif"},
                  "1:1 0:1 | 0:1"},
        ShapeCase{"NestedCountsWithItsReference",
                  {"if A", "ifdef B", "{", "else", "{", "endif", "else", "{", "endif"},
                  "|"},
        ShapeCase{"BranchesAboutCplusplusMayDiffer", {"if defined(__cplusplus)", "{", "else", "endif"}, "|"},
        // A branch decided false by what is assumed of its macro is still
        // compared: with the branch taken after it, or with an empty one
        // when none is.
        ShapeCase{"DecidedFalseBeforeTheReference",
                  {"ifdef X", "endif", "ifndef X", "{", "else", "endif"}, "1:0 |"},
        ShapeCase{"DecidedFalseAndAlone", {"ifdef X", "endif", "ifndef X", "}", "endif"}, "1:0 |"},
        ShapeCase{"ConsistentBranchesAgree",
                  {"ifdef X", "else", "{", "endif", "ifndef X", "}", "endif"}, "0:1 1:0 |"},
        // Read alike whether the branch around it is taken or not.
        ShapeCase{"DecidedFalseInABranchNotTaken",
                  {"ifdef A", "else", "ifndef X", "endif", "ifdef X", "[", "else", "endif", "endif"},
                  "2:0 0:1 | 0:1"},
        // The branch holding a conditional to be seen is chosen even when
        // it is its conditional's reference: the other reading may decide
        // it false.
        ShapeCase{"ATakenBranchThatHoldsOneIsChosen",
                  {"ifdef X", "{", "else", "endif", "ifdef X", "ifdef Z", "(", "else", "endif", "endif"},
                  "0:1 2:1 1:0 |"},
        ShapeCase{"DecidedFalseAndBalanced", {"ifdef X", "endif", "ifndef X", "{", "}", "endif"}, "|"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace diag
