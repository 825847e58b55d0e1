#include "framework/app_names.h"

#include <gtest/gtest.h>

#include "framework/text_string.h"

namespace {

TEST(AppNamesTest, NamesComeFromTheExecutablePath) {
  const struct {
    const wchar_t* path;
    const wchar_t* exe;
    const wchar_t* help;
  } cases[] = {
      {L"C:\\x\\tool.exe", L"tool", L"C:\\x\\tool.HLP"},
      {L"C:\\x\\kestrine.exe", L"kestrine", L"C:\\x\\kestrine.HLP"},
      {L"C:\\x\\my.tool.exe", L"my.tool", L"C:\\x\\my.tool.HLP"},
      {L"C:/x/tool.EXE", L"tool", L"C:/x/tool.HLP"},
      {L"C:tool.exe", L"tool", L"C:tool.HLP"},
      {L"tool", L"tool", L"tool.HLP"},
      // Cut at the last dot first, as the framework always did: a dot in a
      // folder name of an executable without extension wins.
      {L"C:\\a.b\\tool", L"a", L"C:\\a.HLP"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExecutableName(c.path), c.exe) << Utf8ForDisplay(c.path);
    EXPECT_EQ(HelpFilePath(c.path), c.help) << Utf8ForDisplay(c.path);
  }
}

}  // namespace
