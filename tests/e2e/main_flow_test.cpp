// The main flow, end to end: open a C file, check it, edit it, check again,
// save it and open the saved file again. Leaves a screenshot of the checked
// file in the artifacts folder.
#include <string>

#include "engine/match_check.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/sample_files.h"
#include "tests/e2e/screen_capture.h"
#include "tests/e2e/text_wait.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

namespace {

TEST_F(KestrineTest, OpenCheckEditSaveAndOpenAgain) {
  folder_->Write(L"sample.c", SampleCProgram());
  OpenFile(L"sample.c");
  ASSERT_FALSE(HasMessageBox(Dialog()));
  const std::string numbered = NumberLines(SampleCProgram());
  ASSERT_EQ(Source(), numbered);

  // The unclosed bracket of line 7 shows in the report.
  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck(numbered));
  EXPECT_NE(Report().find("()"), std::string::npos);
  EXPECT_EQ(Source(), numbered) << "checking changed the source box";
  CaptureWindow(Dialog(), Settings().artifacts + L"\\screenshot.bmp");

  // Close the bracket: put the caret after "(a[0] + a[1]" and type ')'.
  const std::string broken = "(a[0] + a[1]";
  const size_t at = numbered.find(broken) + broken.size();
  const int caret = static_cast<int>(FromGbk(numbered.substr(0, at)).size());
  const HWND source = Item(kSourceBox);
  ASSERT_TRUE(FocusControl(Dialog(), source));
  ASSERT_TRUE(SendBounded(source, EM_SETSEL, caret, caret));
  TypeChars(source, L")");
  std::string edited = numbered;
  edited.insert(at, ")");
  EXPECT_TRUE(TextArrives(app_, kSourceBox, edited)) << "the typed bracket did not arrive";

  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck(edited));
  EXPECT_EQ(Report().find("\xc6\xa5\xc5\xe4\xca\xa7\xb0\xdc"), std::string::npos)  // 匹配失败
      << "the edited file still fails:\n" << GbkForDisplay(Report());

  ASSERT_NE(StartSave(L"fixed"), nullptr);
  EXPECT_FALSE(HasMessageBox(Dialog()));
  const auto saved = folder_->Read(L"fixed.c");
  ASSERT_TRUE(saved.has_value()) << "fixed.c was not written";
  EXPECT_EQ(*saved, TextToSave(edited, LineEnd::kLf));  // the sample's LF line ends kept

  SetSource("");
  OpenFile(L"fixed.c");
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(Source(), NumberLines(*saved));
}

TEST_F(KestrineTest, CheckReportsTheTextOfTheSourceBox) {
  const char* texts[] = {
      "",
      "1.int main()\r\n2.{\r\n3.  int a[2];\r\n4.}",
      "1.f(a))\r\n2.}",
      "1.{ { /* x\r\n2.} }",
      "1.[[[\r\n2.]\r\n3.)",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    SetSource(text);
    ASSERT_TRUE(Click(Dialog(), kCheckButton));
    const std::string report = Report();
    EXPECT_EQ(report, RunMatchCheck(text)) << GbkForDisplay(report);
    EXPECT_EQ(Source(), text);
  }
}

TEST_F(KestrineTest, CheckReportsTypedText) {
  const HWND source = Item(kSourceBox);
  ASSERT_TRUE(FocusControl(Dialog(), source));
  TypeChars(source, L"1.a[(b]");
  ASSERT_TRUE(TextArrives(app_, kSourceBox, "1.a[(b]"));
  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck("1.a[(b]"));
}

}  // namespace
