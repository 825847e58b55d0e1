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

}  // namespace
}  // namespace diag
