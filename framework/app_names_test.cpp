#include "framework/app_names.h"

#include <gtest/gtest.h>

namespace {

TEST(AppNamesTest, NamesComeFromTheExecutablePath) {
  const struct {
    const char* path;
    const char* exe;
    const char* help;
  } cases[] = {
      {"C:\\x\\tool.exe", "tool", "C:\\x\\tool.HLP"},
      {"C:\\x\\kestrine.exe", "kestrine", "C:\\x\\kestrine.HLP"},
      {"C:\\x\\my.tool.exe", "my.tool", "C:\\x\\my.tool.HLP"},
      {"C:/x/tool.EXE", "tool", "C:/x/tool.HLP"},
      {"C:tool.exe", "tool", "C:tool.HLP"},
      {"tool", "tool", "tool.HLP"},
      // Cut at the last dot first, as the framework always did: a dot in a
      // folder name of an executable without extension wins.
      {"C:\\a.b\\tool", "a", "C:\\a.HLP"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExecutableName(c.path), c.exe) << c.path;
    EXPECT_EQ(HelpFilePath(c.path), c.help) << c.path;
  }
}

}  // namespace
