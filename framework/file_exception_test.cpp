#include "framework/file_exception.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using E = CFileException;

TEST(OsErrorToCauseTest, MapsTheSystemErrorsAsThePlatformDoes) {
  const struct {
    long error;
    int cause;
  } cases[] = {
      {NO_ERROR, E::none},
      {ERROR_FILE_NOT_FOUND, E::fileNotFound},
      {ERROR_PATH_NOT_FOUND, E::badPath},
      {ERROR_INVALID_NAME, E::badPath},
      {ERROR_INVALID_DRIVE, E::badPath},
      {ERROR_BAD_PATHNAME, E::badPath},
      {ERROR_FILENAME_EXCED_RANGE, E::badPath},
      {ERROR_TOO_MANY_OPEN_FILES, E::tooManyOpenFiles},
      {ERROR_ACCESS_DENIED, E::accessDenied},
      {ERROR_WRITE_PROTECT, E::accessDenied},
      {ERROR_INVALID_HANDLE, E::invalidFile},
      {ERROR_CURRENT_DIRECTORY, E::removeCurrentDir},
      {ERROR_CANNOT_MAKE, E::directoryFull},
      {ERROR_SEEK, E::badSeek},
      {ERROR_NEGATIVE_SEEK, E::badSeek},
      {ERROR_CRC, E::hardIO},
      {ERROR_NOT_READY, E::hardIO},
      {ERROR_GEN_FAILURE, E::hardIO},
      {ERROR_SHARING_VIOLATION, E::sharingViolation},
      {ERROR_LOCK_VIOLATION, E::lockViolation},
      {ERROR_DISK_FULL, E::diskFull},
      {ERROR_HANDLE_DISK_FULL, E::diskFull},
      {ERROR_HANDLE_EOF, E::endOfFile},
      {ERROR_NOT_ENOUGH_MEMORY, E::generic},
      {ERROR_INVALID_PARAMETER, E::generic},
      {12345, E::generic},
  };
  for (const auto& c : cases) EXPECT_EQ(E::OsErrorToCause(c.error), c.cause) << c.error;
}

TEST(ReplacePercentOneTest, ReplacesLiterallyAndOnlyOnce) {
  const struct {
    const wchar_t* message;
    const wchar_t* name;
    const wchar_t* shown;
  } cases[] = {
      {L"no %1 here", L"a.c", L"no a.c here"},
      {L"%1", L"%1", L"%1"},
      {L"%1 and %1", L"x%s", L"x%s and x%s"},
      {L"100%", L"a", L"100%"},
      {L"%d %1", L"%d", L"%d %d"},
      {L"", L"a", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplacePercentOne(c.message, c.name), c.shown) << Utf8ForDisplay(c.message);
}

TEST(FileErrorMessageTest, EachCauseHasItsTextFromTheStringTable) {
  const char* const messages[] = {
      "无错误发生。",
      "在对 C:\\a b.c 进行访问时发生了一个不明错误。",
      "没有找到 C:\\a b.c。",
      "C:\\a b.c 中包含无效的路径。",
      "无法打开 C:\\a b.c 因为太多文件已被打开。",
      "对 C:\\a b.c 的存取被拒绝。",
      "一个无效的文件柄与 C:\\a b.c 相关联。",
      "无法删除 C:\\a b.c 因为它是当前目录。",
      "该目录已满，无法创建 C:\\a b.c。",
      "对 C:\\a b.c 进行查找失败。",
      "在存取 C:\\a b.c 时一个硬件输入/输出错误被报告。",
      "在存取 C:\\a b.c 时发生共享违例。",
      "在存取 C:\\a b.c 时发生锁违例。",
      "在存取 C:\\a b.c 时磁盘已满。",
      "试图越过其尾端对 C:\\a b.c 进行读写。",
  };
  for (int cause = 0; cause <= 14; ++cause)
    EXPECT_EQ(FileErrorMessage(E(cause, 0, "C:\\a b.c")), messages[cause]) << cause;
}

TEST(FileErrorMessageTest, AnEmptyNameIsShownAsAnUnnamedFile) {
  EXPECT_EQ(FileErrorMessage(E(E::badPath, ERROR_PATH_NOT_FOUND, "")), "一未命名文件 中包含无效的路径。");
}

TEST(FileErrorMessageTest, ANameHoldingFormatCharactersIsShownAsItIs) {
  EXPECT_EQ(FileErrorMessage(E(E::fileNotFound, 2, "%1%s%d.c")), "没有找到 %1%s%d.c。");
}

}  // namespace
