// Saving where the usual way is barred: a folder that refuses new files
// (the save writes the file in place) and a full disk (the old file stays,
// no temporary file is left). Both places are made by
// scripts/e2e-save-places.sh, which needs root; without them the tests are
// skipped.
#include <windows.h>

#include <set>
#include <string>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/work_folder.h"
#include "text/line_stripping.h"

namespace {

std::string ReadWhole(const std::wstring& path) { return ReadWholeFile(path).value_or("<missing>"); }

std::set<std::wstring> NamesIn(const std::wstring& folder) {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.insert(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

class SavePlaceTest : public KestrineTest {
 protected:
  // Saves the source box over `target`, an existing file, answering the
  // save dialog's question with Yes.
  void SaveOver(const std::wstring& target) {
    const HWND file_dialog = StartSave(target);
    ASSERT_NE(file_dialog, nullptr);
    const MessageBoxView question = WaitForMessageBox(file_dialog);
    ASSERT_NE(question.window, nullptr) << "no question before replacing " << GbkForDisplay(GbkPath(target));
    ASSERT_TRUE(AnswerDialog(question.window, IDYES));
    Settle(file_dialog);
  }
};

TEST_F(SavePlaceTest, WhereTheFolderRefusesNewFilesTheFileIsWrittenInPlace) {
  const std::wstring folder = Settings().refusing_folder;
  if (folder.empty()) GTEST_SKIP() << "no folder refusing new files (needs root: scripts/e2e-save-places.sh)";
  const std::wstring target = folder + L"\\old.c";
  const HANDLE probe = CreateFileW((folder + L"\\probe.c").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_EQ(probe, INVALID_HANDLE_VALUE) << "the folder takes new files";

  OpenEmptyDocument();  // saved with CR LF line ends
  // Longer than the old content, then shorter: grown, then cut to length.
  for (const char* text : {"1.int grown_in_place = 1;\r\n2.", "1.int c;"}) {
    SCOPED_TRACE(text);
    SetSource(text);
    SaveOver(target);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(ReadWhole(target), TextToSave(text));
    EXPECT_EQ(NamesIn(folder), std::set<std::wstring>{L"old.c"});
  }

  // A new file there is refused, and the message names it as chosen.
  SetSource("1.x");
  ASSERT_NE(StartSave(folder + L"\\new"), nullptr);
  ExpectFileErrorBox(expected::FileErrorText(expected::FileError::kAccessDenied, GbkPath(folder + L"\\new.c")));
  EXPECT_EQ(NamesIn(folder), std::set<std::wstring>{L"old.c"});
}

TEST_F(SavePlaceTest, ASaveToAFullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
  const std::wstring drive = Settings().full_drive;
  if (drive.empty()) GTEST_SKIP() << "no full disk (needs root: scripts/e2e-save-places.sh)";
  const std::wstring target = drive + L"\\old.c";
  const std::string old = ReadWhole(target);
  ASSERT_EQ(old, "int old;\r\n");
  const std::set<std::wstring> names = NamesIn(drive);

  SetSource("1." + std::string(20000, 'x'));
  SaveOver(target);
  ExpectFileErrorBox(expected::FileErrorText(expected::FileError::kDiskFull, GbkPath(target)));
  EXPECT_EQ(ReadWhole(target), old);
  EXPECT_EQ(NamesIn(drive), names);
}

}  // namespace
