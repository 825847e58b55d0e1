#include "diagnostics/conditional_branches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace diag {
namespace {

// Feeds the directives ("if", "if0" for "#if 0", "else", ...) and renders
// the state after each: "c" compiled, "o" another branch, "x" left out.
std::string Follow(const std::vector<std::string>& directives) {
  ConditionalBranches branches;
  std::string out;
  for (const std::string& d : directives) {
    const bool zero = d.size() > 1 && d.back() == '0';
    branches.Follow(zero ? d.substr(0, d.size() - 1) : d, zero);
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
        Case{"IfElse", {"ifdef", "else", "endif"}, "coc"},
        Case{"ElifChain", {"if", "elif", "elif", "else", "endif"}, "coooc"},
        Case{"NestedInLaterBranch", {"if", "else", "ifdef", "else", "endif", "endif"}, "cooooc"},
        Case{"NestedInTakenBranch", {"if", "ifdef", "else", "endif", "else", "endif"}, "ccococ"},
        Case{"IfZeroThenElse", {"if0", "else", "endif"}, "xcc"},
        Case{"IfZeroElifThenElse", {"if0", "elif", "else", "endif"}, "xcoc"},
        Case{"IfZeroElifZero", {"if0", "elif0", "else", "endif"}, "xxcc"},
        Case{"NestedInIfZero", {"if0", "ifdef", "else", "endif", "else", "endif"}, "xxxxcc"},
        Case{"StrayEndifAndElse", {"endif", "else", "ifdef", "endif"}, "cccc"}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Feeds directives and brackets ("{", "}", "(", ...; "ifcpp" for a
// condition naming __cplusplus) and renders the choices that show the
// disagreeing conditionals, "group:branch" each, then "|" and the
// surrounding choices.
std::string Disagreements(const std::vector<std::string>& items) {
  ConditionalBranches branches;
  for (const std::string& item : items) {
    if (item.size() == 1 && std::string("()[]{}").find(item[0]) != std::string::npos) {
      branches.NoteBracket(item[0]);
      continue;
    }
    const bool zero = item.back() == '0';
    const bool cplusplus = item == "ifcpp";
    branches.Follow(zero ? item.substr(0, item.size() - 1) : cplusplus ? "if" : item, zero, cplusplus);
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
        ShapeCase{"EachBranchOpensABrace", {"if", "{", "else", "{", "endif", "}"}, "|"},
        ShapeCase{"ElseBranchLostItsCloser", {"if", "{", "}", "else", "{", "endif"}, "0:1 |"},
        ShapeCase{"FirstBranchDiffersFromTheRest", {"if", "(", "elif", "else", "endif"}, "0:1 |"},
        ShapeCase{"ThirdBranchDiffers", {"if", "elif", "else", "]", "endif"}, "0:2 |"},
        ShapeCase{"CloseThenOpenIsItsOwnShape", {"if", "}", "{", "else", "{", "}", "endif"}, "0:1 |"},
        ShapeCase{"OneBranchAlone", {"ifdef", "{", "endif"}, "|"},
        ShapeCase{"IfZeroTextIsLeftOut", {"if0", "{", "else", "endif"}, "|"},
        ShapeCase{"ZeroBranchesAreNoReference", {"if0", "{", "elif0", "(", "else", "[", "]", "endif"}, "|"},
        ShapeCase{"NestedInALaterBranch",
                  {"if", "else", "ifdef", "(", ")", "else", "(", "endif", "endif"},
                  "1:1 0:1 | 0:1"},
        ShapeCase{"NestedCountsWithItsReference",
                  {"if", "ifdef", "{", "else", "{", "endif", "else", "{", "endif"},
                  "|"},
        ShapeCase{"BranchesAboutCplusplusMayDiffer", {"ifcpp", "{", "else", "endif"}, "|"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

}  // namespace
}  // namespace diag
