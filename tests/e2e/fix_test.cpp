// Ctrl+. applies the repair the status bar names: the bracket goes into the
// source box where the diagnosis says, Save writes exactly the file with the
// bracket in place (in the file's own line-end style), Ctrl+Z takes it back,
// and a guess without an indentation clue is asked about first.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "text/line_numbering.h"

namespace {

constexpr int kDiagnosisPart = 0;
constexpr wchar_t kAllPaired[] = L"按 C 语法检查：括号和注释都已配对";

// A loop whose '}' was forgotten, with Unix line ends.
constexpr char kForgotten[] =
    "int sum(const int *a, int n)\n"
    "{\n"
    "    int total = 0;\n"
    "    for (int i = 0; i < n; i++) {\n"
    "        total += a[i];\n"
    "\n"
    "    return total;\n"
    "}\n";
constexpr char kRepaired[] =
    "int sum(const int *a, int n)\n"
    "{\n"
    "    int total = 0;\n"
    "    for (int i = 0; i < n; i++) {\n"
    "        total += a[i];\n"
    "    }\n"
    "\n"
    "    return total;\n"
    "}\n";

// What a click on the middle of `control` would reach, for a failure's message.
std::string WhatIsUnderTheMiddleOf(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  const POINT middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  POINT cursor{};
  GetCursorPos(&cursor);
  const HWND under = WindowFromPoint(middle);
  return "the status bar spans (" + std::to_string(rect.left) + "," + std::to_string(rect.top) + ")-(" +
         std::to_string(rect.right) + "," + std::to_string(rect.bottom) + "), the window under its middle is " +
         (under == control ? std::string("the bar") : GbkForDisplay(ToGbk(ClassName(under)))) + ", the cursor is at (" +
         std::to_string(cursor.x) + "," + std::to_string(cursor.y) + "), the foreground window is " +
         GbkForDisplay(ToGbk(ClassName(GetForegroundWindow())));
}

class FixTest : public KestrineTest {
 protected:
  bool PressCtrl(WORD key) { return PressChord(Dialog(), Item(kSourceBox), {VK_CONTROL, key}); }

  // Waits until the source box holds `numbered` (code page 936 bytes).
  ::testing::AssertionResult SourceBecomes(const std::string& numbered) {
    if (WaitFor([&] { return Source() == numbered; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the source box holds\n" << GbkForDisplay(Source()) << "\nnot\n"
                                         << GbkForDisplay(numbered);
  }

  ::testing::AssertionResult StatusBecomes(const std::wstring& status) {
    if (WaitFor([&] { return Status(kDiagnosisPart) == status; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the status bar says " << GbkForDisplay(ToGbk(Status(kDiagnosisPart)))
                                         << ", not " << GbkForDisplay(ToGbk(status));
  }

  // Opens `bytes` as the file `name` of the work folder and checks it.
  void OpenAndCheck(const std::wstring& name, const std::string& bytes) {
    folder_->Write(name, bytes);
    OpenFile(name);
    ASSERT_FALSE(HasMessageBox(Dialog()));
    ASSERT_TRUE(Click(Dialog(), kCheckButton));
  }
};

TEST_F(FixTest, CtrlDotPutsTheForgottenBraceBackAndCtrlZTakesItOut) {
  OpenAndCheck(L"forgotten.c", kForgotten);
  EXPECT_TRUE(StatusBecomes(L"第 6 行可能缺少 '}'（第 4 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'"));

  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  ASSERT_TRUE(SourceBecomes(NumberLines(kRepaired)));
  EXPECT_TRUE(StatusBecomes(kAllPaired));
  // The bracket put in is selected: line 6, after "6." and four blanks.
  const EditSelection selected = SelectionOf(Item(kSourceBox));
  const std::string numbered = NumberLines(kRepaired);
  const size_t brace = numbered.find("6.    }") + 6;
  EXPECT_EQ(selected.start, brace);
  EXPECT_EQ(selected.end, brace + 1);

  // The box's own undo brings back the text as it was.
  ASSERT_TRUE(PressCtrl('Z'));
  ASSERT_TRUE(SourceBecomes(NumberLines(kForgotten)));
  // Once typing pauses, the diagnosis follows the text back.
  EXPECT_TRUE(StatusBecomes(L"第 6 行可能缺少 '}'（第 4 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'"));

  // Fixed again and saved: the file with the brace in place, its lines
  // ending as the opened file's do.
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  ASSERT_TRUE(SourceBecomes(NumberLines(kRepaired)));
  ASSERT_NE(StartSave(L"repaired.c"), nullptr);
  EXPECT_TRUE(WaitFor([&] { return folder_->Read(L"repaired.c") == std::string(kRepaired); }))
      << GbkForDisplay(folder_->Read(L"repaired.c").value_or("(nothing)"));
}

TEST_F(FixTest, TwoForgottenBracketsTakeTwoPresses) {
  const std::string broken =
      "int f(int a, int b)\r\n"
      "{\r\n"
      "    if (a) {\r\n"
      "        g();\r\n"
      "\r\n"
      "    if (b) {\r\n"
      "        h((a + b) * 2;\r\n"
      "    }\r\n"
      "    return 0;\r\n"
      "}\r\n";
  const std::string repaired =
      "int f(int a, int b)\r\n"
      "{\r\n"
      "    if (a) {\r\n"
      "        g();\r\n"
      "    }\r\n"
      "\r\n"
      "    if (b) {\r\n"
      "        h((a + b) * 2);\r\n"
      "    }\r\n"
      "    return 0;\r\n"
      "}\r\n";
  OpenAndCheck(L"two.c", broken);
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  EXPECT_TRUE(WaitFor([&] { return Status(kDiagnosisPart).find(L"')'") != std::wstring::npos; }))
      << GbkForDisplay(ToGbk(Status(kDiagnosisPart)));
  EXPECT_NE(Status(kDiagnosisPart), kAllPaired);
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  ASSERT_TRUE(SourceBecomes(NumberLines(repaired)));
  EXPECT_TRUE(StatusBecomes(kAllPaired));
  ASSERT_NE(StartSave(L"two fixed.c"), nullptr);
  EXPECT_TRUE(WaitFor([&] { return folder_->Read(L"two fixed.c") == repaired; }))
      << GbkForDisplay(folder_->Read(L"two fixed.c").value_or("(nothing)"));
}

// With no indentation to go by, the extra '}' is a guess: the program asks.
TEST_F(FixTest, AGuessIsAskedAboutAndNoLeavesTheText) {
  const std::string broken = "int f(void)\n{\nreturn 0;\n}}\n";
  OpenAndCheck(L"guess.c", broken);
  EXPECT_TRUE(StatusBecomes(L"第 4 行的 '}' 没有与之配对的开括号；按 Ctrl+. 删除 '}'"));

  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
    const MessageBoxView question = WaitForMessageBox(Dialog());
    ASSERT_NE(question.window, nullptr) << "no question before a guessed repair";
    EXPECT_EQ(question.text, ToGbk(L"括号应在的位置只是猜测，把握不大：\r\n"
                                   L"第 4 行的 '}' 没有与之配对的开括号\r\n\r\n仍要删除 '}' 吗？"));
    EXPECT_TRUE(question.has_yes_no);
    ASSERT_TRUE(AnswerDialog(question.window, answer));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(question.window); }));
    if (answer == IDNO) {
      ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
      EXPECT_EQ(Source(), NumberLines(broken));
    }
  }
  EXPECT_TRUE(SourceBecomes(NumberLines("int f(void)\n{\nreturn 0;\n}\n")));
  EXPECT_TRUE(StatusBecomes(kAllPaired));
}

// The same repair from the menu of a right-click on the status bar.
TEST_F(FixTest, TheStatusBarsMenuAppliesTheRepair) {
  // A fresh program: under Wine, a program that has shown message boxes
  // before now and then brings up no shortcut menu at all.
  Restart();
  OpenAndCheck(L"menu.c", kForgotten);
  EXPECT_TRUE(StatusBecomes(L"第 6 行可能缺少 '}'（第 4 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'"));
  const auto menu = [] {
    for (HWND window : TopLevelWindows()) {
      if (ClassName(window) == L"#32768" && IsWindowVisible(window)) return window;
    }
    return HWND{};
  };
  ASSERT_TRUE(RightClick(Item(kStatusBar)));
  const HWND shown = WaitFor(menu);
  ASSERT_NE(shown, nullptr) << "no menu came up; " << WhatIsUnderTheMiddleOf(Item(kStatusBar));
  // Its first item is the repair: the menu takes the keys while it is up.
  ASSERT_TRUE(PostMessageW(shown, WM_KEYDOWN, VK_DOWN, 0));
  ASSERT_TRUE(PostMessageW(shown, WM_KEYDOWN, VK_RETURN, 0));
  ASSERT_TRUE(SourceBecomes(NumberLines(kRepaired)));
  EXPECT_TRUE(StatusBecomes(kAllPaired));
}

// A text put into the box since the last diagnosis is diagnosed first: the
// first press shows what the second applies.
TEST_F(FixTest, ATextChangedSinceTheDiagnosisIsDiagnosedBeforeItIsFixed) {
  OpenAndCheck(L"changed.c", "int f(void)\n{\n    return 0;\n}\n");
  EXPECT_TRUE(StatusBecomes(kAllPaired));
  const std::string numbered = NumberLines(kForgotten);
  // Set as another program sets it (WM_SETTEXT): a multi-line box does not
  // tell its parent, so no live diagnosis follows.
  SetSource(numbered);
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  EXPECT_TRUE(StatusBecomes(L"第 6 行可能缺少 '}'（第 4 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'"));
  EXPECT_EQ(Source(), numbered);
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  ASSERT_TRUE(SourceBecomes(NumberLines(kRepaired)));
}

// Without a diagnosis there is nothing to apply: the text stays as it is.
TEST_F(FixTest, NothingToFixChangesNothing) {
  const std::string clean = "int f(void)\n{\n    return 0;\n}\n";
  OpenAndCheck(L"clean.c", clean);
  EXPECT_TRUE(StatusBecomes(kAllPaired));
  ASSERT_TRUE(PressCtrl(VK_OEM_PERIOD));
  ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(Source(), NumberLines(clean));
}

}  // namespace
