// The file-error boxes that a user can cause from the file dialogs: each
// names the file (or an unnamed one), and both boxes stay as they were.
#include <windows.h>

#include <functional>
#include <set>
#include <string>

#include "tests/e2e/expected_texts.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

using expected::FileError;

class FileErrorTest : public KestrineTest {
 protected:
  void SetUp() override {
    KestrineTest::SetUp();
    if (HasFatalFailure()) return;
    SetSource("1.keep");
    SetReport("report");
  }

  void ExpectBoxesUnchanged() {
    EXPECT_EQ(Source(), "1.keep");
    EXPECT_EQ(Report(), "report");
  }
};

TEST_F(FileErrorTest, OpeningAMissingFileNamesIt) {
  OpenFile(L"missing.c");
  ExpectFileErrorBox(expected::FileErrorText(FileError::kFileNotFound, GbkPath(FullPath(L"missing.c"))));
  ExpectBoxesUnchanged();
}

// A cancelled dialog is no failure: no box, nothing changed, nothing
// written (the window as first described reported an unnamed file).
TEST_F(FileErrorTest, CancellingEitherFileDialogDoesNothing) {
  CancelOpen();
  EXPECT_FALSE(HasMessageBox(Dialog()));
  ExpectBoxesUnchanged();

  ASSERT_TRUE(PostClick(Dialog(), kSaveButton));
  const HWND file_dialog = WaitForFileDialog(Dialog());
  ASSERT_NE(file_dialog, nullptr);
  ASSERT_TRUE(AnswerDialog(file_dialog, IDCANCEL));
  Settle(file_dialog);
  EXPECT_FALSE(HasMessageBox(Dialog()));
  ExpectBoxesUnchanged();
  EXPECT_EQ(folder_->Names(), std::set<std::wstring>{});
}

TEST_F(FileErrorTest, OpeningAFileHeldByAnotherProgramIsASharingViolation) {
  folder_->Write(L"held.c", "int x;");
  const HANDLE held = CreateFileW(folder_->PathOf(L"held.c").c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  OpenFile(L"held.c");
  ExpectFileErrorBox(
      expected::FileErrorText(FileError::kSharingViolation, GbkPath(FullPath(L"held.c"))));
  CloseHandle(held);
  ExpectBoxesUnchanged();
}

}  // namespace
