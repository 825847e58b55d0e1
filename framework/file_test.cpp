#include "framework/file.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/cp936.h"
#include "framework/file_exception.h"
#include "framework/testing/temp_folder.h"

namespace {

constexpr unsigned kRead = CFile::modeRead | CFile::shareExclusive;
constexpr unsigned kCreate = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive;

// The exception opening `path` with `flags` throws.
CFileException OpenFailure(const std::string& path, unsigned flags) {
  try {
    CFile file(path, flags);
  } catch (const CFileException& e) {
    return e;
  }
  return {-1, 0, "<opened>"};
}

TEST(CFileTest, OpeningFailsWithTheCauseAndThePathAsGiven) {
  TempFolder folder;
  CreateDirectoryW(WideFromCp936(folder.Path("dir")).c_str(), nullptr);
  const struct {
    std::string path;
    unsigned flags;
    int cause;
  } cases[] = {
      {folder.Path("missing.c"), kRead, CFileException::fileNotFound},
      {folder.Path("no\\such\\folder.c"), kRead, CFileException::badPath},
      {folder.Path("no\\such\\folder.c"), kCreate, CFileException::badPath},
      {folder.Path("dir"), kRead, CFileException::accessDenied},
      {folder.Path("dir"), kCreate, CFileException::accessDenied},
      {"", kRead, CFileException::badPath},
      {"", kCreate, CFileException::badPath},
  };
  for (const auto& c : cases) {
    const CFileException e = OpenFailure(c.path, c.flags);
    EXPECT_EQ(e.m_cause, c.cause) << c.path << " error " << e.m_lOsError;
    EXPECT_EQ(e.m_strFileName, c.path);
  }
}

TEST(CFileTest, AFileHeldOpenWithoutSharingIsASharingViolation) {
  TempFolder folder;
  folder.Write("held.c", "x");
  CFile holder(folder.Path("held.c"), kRead);
  for (unsigned flags : {kRead, kCreate}) {
    const CFileException e = OpenFailure(folder.Path("held.c"), flags);
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation) << e.m_lOsError;
  }
}

TEST(CFileTest, ReadsAndWritesExactBytes) {
  TempFolder folder;
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
  {
    CFile out(folder.Path("bytes.bin"), kCreate);
    out.Write(every_byte.data(), static_cast<unsigned>(every_byte.size()));
    out.Write("", 0);
    out.Close();
  }
  EXPECT_EQ(folder.Read("bytes.bin"), every_byte);

  CFile in(folder.Path("bytes.bin"), kRead);
  EXPECT_EQ(in.GetLength(), 256u);
  std::string buffer(300, '\0');
  EXPECT_EQ(in.Read(buffer.data(), 300), 256u);
  EXPECT_EQ(buffer.substr(0, 256), every_byte);
  EXPECT_EQ(in.Read(buffer.data(), 300), 0u);
  in.Close();
}

TEST(CFileTest, CreatingEmptiesAndNoTruncateKeeps) {
  TempFolder folder;
  folder.Write("a.c", "old");
  { CFile keep(folder.Path("a.c"), kCreate | CFile::modeNoTruncate); }
  EXPECT_EQ(folder.Read("a.c"), "old");
  { CFile empty(folder.Path("a.c"), kCreate); }
  EXPECT_EQ(folder.Read("a.c"), "");
}

TEST(CFileTest, AWriteFailureNamesTheFullPathAndAReadFailureNoName) {
  TempFolder folder;
  folder.Write("a.c", "abc");
  CFile reading(folder.Path("a.c"), kRead);
  try {
    reading.Write("x", 1);
    ADD_FAILURE() << "wrote to a file opened for reading";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied) << e.m_lOsError;
    EXPECT_EQ(e.m_strFileName, folder.Path("a.c"));
  }
  reading.Close();

  CFile writing(folder.Path("b.c"), kCreate);
  char buffer[4];
  try {
    writing.Read(buffer, 4);
    ADD_FAILURE() << "read from a file opened for writing";
  } catch (const CFileException& e) {
    EXPECT_EQ(e.m_cause, CFileException::accessDenied) << e.m_lOsError;
    EXPECT_EQ(e.m_strFileName, "");
  }
}

TEST(CFileTest, FullPathOfARelativeName) {
  TempFolder folder;
  wchar_t old[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, old);
  SetCurrentDirectoryW(WideFromCp936(folder.Folder()).c_str());
  {
    CFile file("rel.c", kCreate);
    EXPECT_EQ(file.GetFilePath(), folder.Path("rel.c"));
  }
  SetCurrentDirectoryW(old);
}

}  // namespace
