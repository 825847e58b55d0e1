// The diagnosis in the status bar: after a check the first one shows and its
// line is selected, F8 and Shift+F8 go through the others, a text whose
// brackets pair as C reads them says so; the caret's place follows the caret.
#include <string>
#include <vector>

#include "engine/match_check.h"
#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "text/box_position.h"
#include "text/line_numbering.h"

namespace {

enum StatusPart { kDiagnosisPart, kCaretPart, kEncodingPart, kLineEndPart, kFileNamePart };

// Whether line `line` of the source box is selected, prefix included, line
// break excluded.
::testing::AssertionResult LineSelected(HWND source, const std::string& numbered, int line) {
  const BoxRange expected = BoxLine(numbered, line, TextEncoding::kGbk);
  const EditSelection got = SelectionOf(source);
  if (got.start == expected.start && got.end == expected.end) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "selected " << got.start << ".." << got.end << ", line " << line << " is "
                                       << expected.start << ".." << expected.end;
}

TEST_F(KestrineTest, CheckingTheSampleShowsTheForgottenBraceAndSelectsItsLine) {
  OpenFile(WindowsPath(KESTRINE_SOURCE_DIR "/docs/sample.c"));
  ASSERT_FALSE(HasMessageBox(Dialog()));
  const std::string numbered = Source();
  const bool parts = StatusPartsReadable();
  if (parts) {
    EXPECT_EQ(Status(kFileNamePart), L"sample.c");
    EXPECT_EQ(Status(kEncodingPart), L"GBK");
  }

  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck(numbered)) << "the report is not the check's own";
  EXPECT_EQ(Status(kDiagnosisPart), L"第 9 行可能缺少 '}'（第 7 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'");
  EXPECT_TRUE(LineSelected(Item(kSourceBox), numbered, 9));
  if (parts) {
    EXPECT_EQ(Status(kCaretPart), L"第 9 行，第 18 列");  // after "    return total;"
  }
  EXPECT_EQ(Source(), numbered);
}

TEST_F(KestrineTest, F8GoesThroughTheDiagnosesAndShiftF8Back) {
  const std::string numbered = NumberLines(
      "int f(void) {\n"
      "    return g(1;\n"
      "}\n"
      "int x = a[1);\n"
      "int y = 2);\n");
  SetSource(numbered);
  ASSERT_TRUE(Click(Dialog(), kCheckButton));

  const std::wstring first = L"[1/3] 第 2 行可能缺少 ')'（第 2 行的 '(' 没有闭合）；按 Ctrl+. 插入 ')'";
  const std::wstring second = L"[2/3] 第 4 行应为 ']' 以闭合第 4 行的 '['，却遇到 ')'";
  const std::wstring third = L"[3/3] 第 5 行的 ')' 没有与之配对的开括号；按 Ctrl+. 删除 ')'";
  const HWND source = Item(kSourceBox);
  EXPECT_EQ(Status(kDiagnosisPart), first);
  EXPECT_TRUE(LineSelected(source, numbered, 2));

  const struct {
    std::vector<WORD> keys;
    const std::wstring& status;
    int line;
  } steps[] = {
      {{VK_F8}, second, 4},           {{VK_F8}, third, 5},           {{VK_F8}, first, 2},
      {{VK_SHIFT, VK_F8}, third, 5},  {{VK_SHIFT, VK_F8}, second, 4},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.line);
    ASSERT_TRUE(PressChord(Dialog(), source, step.keys));
    EXPECT_TRUE(StatusArrives(kDiagnosisPart, step.status));
    EXPECT_TRUE(LineSelected(source, numbered, step.line));
  }
  EXPECT_EQ(Source(), numbered);
}

TEST_F(KestrineTest, BracketsOnlyInCommentsAndStringsFailTheReportButPairInC) {
  const std::string numbered = NumberLines(
      "int main(void) /* ( */\n"
      "{\n"
      "    puts(\"\\\"[\");\n"
      "    return 0;\n"
      "}\n");
  SetSource(numbered);
  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck(numbered));
  EXPECT_NE(Report().find("\xc6\xa5\xc5\xe4\xca\xa7\xb0\xdc"), std::string::npos)  // 匹配失败
      << GbkForDisplay(Report());
  EXPECT_EQ(Status(kDiagnosisPart), L"按 C 语法检查：括号和注释都已配对");
}

TEST_F(KestrineTest, TheCaretsPlaceFollowsTheCaret) {
  if (!StatusPartsReadable()) GTEST_SKIP() << "this Wine cannot read the program's memory (ui_test checks the part)";
  SetSource("1.ab\r\n2.cdef\r\n3.");
  const HWND source = Item(kSourceBox);
  ASSERT_TRUE(FocusControl(Dialog(), source));
  ASSERT_TRUE(SendBounded(source, EM_SETSEL, 8, 8));  // just after "2."
  PostKey(source, VK_RIGHT);
  EXPECT_TRUE(StatusArrives(kCaretPart, L"第 2 行，第 2 列"));
  PostKey(source, VK_END);
  EXPECT_TRUE(StatusArrives(kCaretPart, L"第 2 行，第 5 列"));
  PostKey(source, VK_DOWN);
  EXPECT_TRUE(StatusArrives(kCaretPart, L"第 3 行，第 1 列"));
}

}  // namespace
