#include "text/source_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "framework/cp936.h"
#include "framework/file_exception.h"
#include "framework/testing/temp_folder.h"

namespace {

template <typename Action>
CFileException FailureOf(Action action) {
  try {
    action();
  } catch (const CFileException& e) {
    return e;
  }
  return {-1, 0, "<no failure>"};
}

TEST(ReadSourceFileTest, ReadsTheWholeFileAndTellsWhereANulEndsTheText) {
  TempFolder folder;
  std::string large(1500000, 'a');
  large.back() = 'z';
  const std::string with_nul("ab\0cd", 5);
  const struct {
    std::string content;
    std::string bytes;
    std::size_t shown;
    bool cut;
  } cases[] = {
      {"", "", 0, false},
      {"int x;\r\n", "int x;\r\n", 8, false},
      {large, large, large.size(), false},
      {with_nul, with_nul, 2, true},
  };
  for (const auto& c : cases) {
    folder.Write("f.c", c.content);
    const OpenedSource source = ReadSourceFile(folder.Path("f.c"));
    EXPECT_EQ(source.bytes, c.bytes);
    EXPECT_EQ(source.file_length, c.content.size());
    EXPECT_EQ(source.ShownLength(), c.shown);
    EXPECT_EQ(source.IsCut(), c.cut);
    EXPECT_FALSE(source.TooLarge());
  }
}

TEST(ReadSourceFileTest, AFileAboveTheBoundIsNotRead) {
  TempFolder folder;
  for (const std::uint64_t length : {kMaxSourceBytes, kMaxSourceBytes + 1}) {
    {
      CFile file(folder.Path("big.c"), CFile::modeCreate | CFile::modeWrite);
      file.SetLength(length);  // grown without writing: quick
      file.Close();
    }
    const OpenedSource source = ReadSourceFile(folder.Path("big.c"));
    EXPECT_EQ(source.file_length, length);
    EXPECT_EQ(source.TooLarge(), length > kMaxSourceBytes);
    EXPECT_EQ(source.bytes.size(), source.TooLarge() ? 0 : length);
    EXPECT_EQ(source.IsCut(), !source.TooLarge());  // all NULs
  }
}

TEST(ReadSourceFileTest, AMissingFileNamesThePathAsGiven) {
  TempFolder folder;
  const CFileException e = FailureOf([&] { ReadSourceFile(folder.Path("nope.c")); });
  EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
  EXPECT_EQ(e.m_strFileName, folder.Path("nope.c"));
  EXPECT_EQ(FailureOf([] { ReadSourceFile(""); }).m_strFileName, "");
}

TEST(SaveSourceFileTest, WritesExactlyTheBytesAndNothingElse) {
  TempFolder folder;
  const struct {
    std::string old_content;
    std::string bytes;
  } cases[] = {
      {"", "x\r\ny"},
      {"a much longer old content", "new"},
      {"old", ""},
      {"", std::string(1500000, 'z')},
  };
  for (const auto& c : cases) {
    folder.Write("a.c", c.old_content);
    SaveSourceFile(folder.Path("a.c"), c.bytes);
    EXPECT_EQ(folder.Read("a.c"), c.bytes);
    EXPECT_EQ(folder.Listing(), "a.c");
  }
  SaveSourceFile(folder.Path("new.c"), "n");
  EXPECT_EQ(folder.Read("new.c"), "n");
}

// Writes half of the output, then fails as a full disk does.
void HalfThenDiskFull(CFile& file, const void* data, unsigned count) {
  file.Write(data, count / 2);
  CFileException::ThrowOsError(ERROR_DISK_FULL, file.GetFilePath());
}

TEST(SaveSourceFileTest, AFailedWriteLeavesTheOldFileAsItWas) {
  TempFolder folder;
  folder.Write("a.c", "old content");
  const CFileException e = FailureOf([&] { SaveSourceFile(folder.Path("a.c"), "new content", &HalfThenDiskFull); });
  EXPECT_EQ(e.m_cause, CFileException::diskFull);
  EXPECT_EQ(e.m_strFileName, folder.Path("a.c"));  // the file being saved, not the new file
  EXPECT_EQ(folder.Read("a.c"), "old content");
  EXPECT_EQ(folder.Listing(), "a.c");
}

TEST(SaveSourceFileTest, AFailedWriteOfANewFileLeavesNoFile) {
  TempFolder folder;
  FailureOf([&] { SaveSourceFile(folder.Path("new.c"), "content", &HalfThenDiskFull); });
  EXPECT_EQ(folder.Listing(), "");
}

TEST(SaveSourceFileTest, TemporaryFilesOfEndedSavesAreRemovedAndOthersKept) {
  TempFolder folder;
  const std::string own = "~kestrine-" + std::to_string(GetCurrentProcessId()) + "-999.tmp";
  folder.Write("~kestrine-4294967200-1.tmp", "left by a killed save");
  folder.Write(own, "this process's");
  folder.Write("kst12AB.tmp", "not ours");
  folder.Write("~kestrine-x-1.tmp", "not ours either");
  SaveSourceFile(folder.Path("a.c"), "a");
  EXPECT_EQ(folder.Listing(), "a.c kst12AB.tmp " + own + " ~kestrine-x-1.tmp");
}

TEST(SaveSourceFileTest, TheTemporaryNamesAreRecognised) {
  const struct {
    const wchar_t* name;
    bool ours;
    unsigned long pid;
  } cases[] = {
      {L"~kestrine-1234-5.tmp", true, 1234},
      {L"~kestrine-1-1.tmp", true, 1},
      {L"~kestrine--1.tmp", false, 0},
      {L"~kestrine-12.tmp", false, 0},
      {L"~kestrine-12-.tmp", false, 0},
      {L"~kestrine-1a-2.tmp", false, 0},
      {L"kestrine-1-2.tmp", false, 0},
      {L"~kestrine-1-2.c", false, 0},
  };
  for (const auto& c : cases) {
    unsigned long pid = 0;
    EXPECT_EQ(IsSaveTempName(c.name, &pid), c.ours) << Utf8ForDisplay(c.name);
    if (c.ours) {
      EXPECT_EQ(pid, c.pid);
    }
  }
}

// Whether the system refuses to open `path` for writing (Wine run as root
// ignores the read-only attribute).
bool WritingIsRefused(const std::string& path) {
  HANDLE h = CreateFileW(WideFromCp936(path).c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return true;
  CloseHandle(h);
  return false;
}

TEST(SaveSourceFileTest, TargetsThatCannotBeWrittenFailAsBeforeAndStayIntact) {
  TempFolder folder;
  folder.Write("held.c", "held");
  folder.Write("ro.c", "read-only");
  SetFileAttributesW(WideFromCp936(folder.Path("ro.c")).c_str(), FILE_ATTRIBUTE_READONLY);
  CreateDirectoryW(WideFromCp936(folder.Path("dir.c")).c_str(), nullptr);
  HANDLE holder = CreateFileW(WideFromCp936(folder.Path("held.c")).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
  struct Case {
    std::string path;
    int cause;
  };
  std::vector<Case> cases = {
      {folder.Path("held.c"), CFileException::sharingViolation},
      {folder.Path("dir.c"), CFileException::accessDenied},
      {folder.Path("no\\such\\x.c"), CFileException::badPath},
      {"", CFileException::badPath},
  };
  if (WritingIsRefused(folder.Path("ro.c"))) cases.push_back({folder.Path("ro.c"), CFileException::accessDenied});
  for (const Case& c : cases) {
    const CFileException e = FailureOf([&] { SaveSourceFile(c.path, "new"); });
    EXPECT_EQ(e.m_cause, c.cause) << c.path << " error " << e.m_lOsError;
    EXPECT_EQ(e.m_strFileName, c.path);
  }
  CloseHandle(holder);
  EXPECT_EQ(folder.Read("held.c"), "held");
  EXPECT_EQ(folder.Listing(), "dir.c held.c ro.c");
  if (WritingIsRefused(folder.Path("ro.c"))) {
    EXPECT_EQ(folder.Read("ro.c"), "read-only");
  }
}

}  // namespace
