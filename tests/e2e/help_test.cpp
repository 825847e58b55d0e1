// F1 asks the help engine for the help file beside the executable, named
// after it; the engine's question about the missing file is answered and
// the program goes on. A copy named tool.exe captions its boxes "tool".
#include <string>

#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/help_engine.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

class HelpTest : public KestrineTest {
 protected:
  void TearDown() override {
    EndHelpEngine(help_pid_);
    KestrineTest::TearDown();
  }

  // Presses F1 in the main dialog and answers the help engine's question;
  // returns the question's text.
  std::string PressF1() {
    const HWND button = Item(kOpenButton);
    EXPECT_TRUE(FocusControl(Dialog(), button));
    PostKey(button, VK_F1);
    const HelpQuestion question = WaitForHelpQuestion(app_.Pid());
    help_pid_ = question.pid;
    EXPECT_NE(question.window, nullptr) << "the help engine asked nothing; " << app_.State();
    if (question.window == nullptr) return {};
    AnswerDialog(question.window, GetDlgItem(question.window, IDNO) ? IDNO : IDOK);
    // The program answers again once the help engine has let it go.
    EXPECT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value()) << app_.State();
    return question.text;
  }

  DWORD help_pid_ = 0;
};

TEST_F(HelpTest, F1AsksForTheHelpFileBesideTheProgram) {
  const std::string text = PressF1();
  const std::wstring exe = Settings().kestrine;
  const std::string help_file = ToGbk(exe.substr(0, exe.rfind(L'.')) + L".HLP");
  EXPECT_NE(text.find(help_file), std::string::npos) << GbkForDisplay(text);
  EXPECT_TRUE(app_.Running());
}

TEST_F(HelpTest, ACopyNamedToolIsCaptionedTool) {
  const std::wstring tool = folder_->PathOf(L"tool.exe");
  ASSERT_TRUE(CopyFileW(Settings().kestrine.c_str(), tool.c_str(), FALSE));
  Launch(tool);
  if (HasFatalFailure()) return;

  for (int button : {kAboutButton, kNotesButton}) {
    ASSERT_TRUE(PostClick(Dialog(), button));
    EXPECT_EQ(TakeMessageBox().caption, "tool");
  }
  OpenFile(L"missing.c");
  ExpectFileErrorBox(expected::FileErrorText(expected::FileError::kFileNotFound, GbkPath(FullPath(L"missing.c"))),
                     "tool");

  const std::string text = PressF1();
  EXPECT_NE(text.find(ToGbk(folder_->PathOf(L"tool.HLP"))), std::string::npos)
      << GbkForDisplay(text);
}

}  // namespace
