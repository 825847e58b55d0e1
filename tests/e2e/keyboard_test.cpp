// Keys in the main dialog: Enter adds a line in the source box and never
// closes the dialog; Esc in either edit box or on a button ends the program;
// the report box takes no typing.
#include <string>

#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/text_wait.h"

namespace {

TEST_F(KestrineTest, EnterInTheSourceBoxAddsALine) {
  SetSource("1.a");
  const HWND source = Item(kSourceBox);
  ASSERT_TRUE(ActivateOn(Dialog(), source));
  ASSERT_TRUE(SendBounded(source, EM_SETSEL, 3, 3));
  // Through the system's input queue, as a user types it: Wine does not
  // translate a posted Enter key into its character.
  ASSERT_TRUE(TypeChord({VK_RETURN}));
  // Typed keys come after posted characters: wait for the line first.
  ASSERT_TRUE(TextArrives(app_, kSourceBox, "1.a\r\n"));
  TypeChars(source, L"2.b");
  EXPECT_TRUE(TextArrives(app_, kSourceBox, "1.a\r\n2.b"));
  EXPECT_TRUE(app_.Running());
  EXPECT_TRUE(IsWindowVisible(Dialog()));
}

TEST_F(KestrineTest, EnterInTheReportBoxChangesNothing) {
  SetReport("report");
  const HWND report = Item(kReportBox);
  ASSERT_TRUE(FocusControl(Dialog(), report));
  PostKey(report, VK_RETURN);
  ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
  EXPECT_EQ(Report(), "report");
  EXPECT_TRUE(app_.Running());
}

TEST_F(KestrineTest, TheReportBoxCannotBeEdited) {
  const HWND report = Item(kReportBox);
  EXPECT_TRUE(GetWindowLongW(report, GWL_STYLE) & ES_READONLY);
  EXPECT_FALSE(GetWindowLongW(Item(kSourceBox), GWL_STYLE) & ES_READONLY);
  SetReport("report");
  ASSERT_TRUE(FocusControl(Dialog(), report));
  ASSERT_TRUE(SendBounded(report, EM_SETSEL, 0, -1));
  TypeChars(report, L"xy");
  PostKey(report, VK_DELETE);
  PostKey(report, VK_BACK);
  ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
  EXPECT_EQ(Report(), "report");
}

struct EscapeCase {
  const char* name;
  int focus;
};

const EscapeCase kEscapeCases[] = {
    {"SourceBox", kSourceBox},
    {"ReportBox", kReportBox},
    {"OpenButton", kOpenButton},
};

class EscapeTest : public KestrineTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeTest, EndsTheProgram) {
  Restart();
  const HWND control = Item(GetParam().focus);
  ASSERT_TRUE(FocusControl(Dialog(), control));
  PostKey(control, VK_ESCAPE);
  EXPECT_TRUE(app_.WaitForExit()) << app_.State();
}

INSTANTIATE_TEST_SUITE_P(Focus, EscapeTest, ::testing::ValuesIn(kEscapeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
