#include "cli/path_glob.h"

#include <gtest/gtest.h>

namespace {

TEST(PathGlobTest, Patterns) {
  const struct {
    const char* pattern;
    const char* text;
    bool matches;
  } cases[] = {
      {"*.c", "a.c", true},          {"*.c", "a.h", false},       {"*.c", "dir/a.c", false},
      {"**.c", "dir/a.c", true},     {"a?c", "abc", true},        {"a?c", "a/c", false},
      {"[ab]*", "b.c", true},        {"[!ab]*", "b.c", false},    {"[a-c]x", "bx", true},
      {"\\*", "*", true},            {"\\*", "a", false},         {"[x", "[x", true},
      {"t/*/a.c", "t/u/a.c", true},  {"t/**", "t/u/v/a.c", true}, {"", "", true},
      {"*", "", true},               {"a*b*c", "axxbyyc", true},  {"a*b*c", "axxbyy", false},
  };
  for (const auto& c : cases) EXPECT_EQ(GlobMatches(c.pattern, c.text), c.matches) << c.pattern << " " << c.text;
}

TEST(PathGlobTest, ExcludeByNameOrByPathTail) {
  const struct {
    const char* pattern;
    const char* path;
    bool excluded;
  } cases[] = {
      {"appended1.c", "git/t/t4051/appended1.c", true},  // a name anywhere
      {"t4051", "git/t/t4051", true},                    // a folder by its name
      {"t4051/*.c", "git/t/t4051/appended1.c", true},    // a path's tail
      {"t/t4051/*.c", "./t/t4051/appended1.c", true},    // "./" is not part of the path
      {"t4051/*.c", "git/t/t4051x/appended1.c", false},
      {"*.h", "src/a.c", false},
      {"src", "src/", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ExcludedBy(c.pattern, c.path), c.excluded) << c.pattern << " " << c.path;
}

}  // namespace
