// Opening the usual ways besides the open button: a file named on the
// command line (as "Open with" starts the program), a file dropped on the
// window, and the keys Ctrl+O, Ctrl+S and F5.
#include <string>

#include "engine/match_check.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/sample_files.h"
#include "tests/e2e/text_wait.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

namespace {

constexpr int kFileNamePart = 4;

TEST_F(KestrineTest, OpensTheFileNamedOnTheCommandLine) {
  const std::wstring name = L"named on the line.c";
  folder_->Write(name, SampleCProgram());
  Launch(Settings().kestrine, L"\"" + FullPath(name) + L"\"");
  EXPECT_TRUE(TextArrives(app_, kSourceBox, NumberLines(SampleCProgram())));
  EXPECT_FALSE(HasMessageBox(Dialog()));
  if (StatusPartsReadable()) {
    EXPECT_EQ(Status(kFileNamePart), name);
  }
  EXPECT_EQ(Report(), "");
}

TEST_F(KestrineTest, ACommandLineFileThatCannotBeReadShowsTheFileError) {
  Launch(Settings().kestrine, FullPath(L"missing.c"));
  ExpectFileErrorBox(expected::FileErrorText(expected::FileError::kFileNotFound, GbkPath(FullPath(L"missing.c"))));
  EXPECT_EQ(Source(), "");
}

TEST_F(KestrineTest, OpensTheFirstOfTheFilesDroppedOnIt) {
  if (!CanReachProcessMemory(Dialog()))
    GTEST_SKIP() << "this Wine cannot write the program's memory (ui_test drops in-process)";
  folder_->Write(L"first.c", SampleCProgram());
  folder_->Write(L"second.c", "int second;\n");
  SetSource("1.before");
  const FileDrop drop(Dialog(), {FullPath(L"first.c"), FullPath(L"second.c")});
  ASSERT_TRUE(drop.Posted());
  // The text put in above is an unsaved edit: the program asks first.
  const MessageBoxView question = TakeMessageBox(IDNO);
  EXPECT_EQ(question.text, expected::kSaveChangesQuestion);
  EXPECT_TRUE(TextArrives(app_, kSourceBox, NumberLines(SampleCProgram())));
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(Status(kFileNamePart), L"first.c");  // the memory is reachable here
}

TEST_F(KestrineTest, CtrlOOpensF5ChecksCtrlSSaves) {
  folder_->Write(L"keys.c", SampleCProgram());
  const HWND source = Item(kSourceBox);

  ASSERT_TRUE(PressChord(Dialog(), source, {VK_CONTROL, 'O'}));
  HWND file_dialog = OpenDialogAfterQuestion();
  ASSERT_NE(file_dialog, nullptr) << "Ctrl+O opened no open dialog";
  ASSERT_TRUE(ChooseFileName(file_dialog, FullPath(L"keys.c")));
  Settle(file_dialog);
  const std::string numbered = NumberLines(SampleCProgram());
  EXPECT_EQ(Source(), numbered);

  ASSERT_TRUE(PressChord(Dialog(), source, {VK_F5}));
  EXPECT_TRUE(TextArrives(app_, kReportBox, RunMatchCheck(numbered))) << "F5 did not check";

  ASSERT_TRUE(PressChord(Dialog(), source, {VK_CONTROL, 'S'}));
  file_dialog = WaitForFileDialog(Dialog());
  ASSERT_NE(file_dialog, nullptr) << "Ctrl+S opened no save dialog";
  ASSERT_TRUE(ChooseFileName(file_dialog, FullPath(L"saved")));
  Settle(file_dialog);
  EXPECT_EQ(folder_->Read(L"saved.c"), SampleCProgram());  // its LF line ends kept
}

}  // namespace
