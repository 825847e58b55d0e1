// The main dialog as a window: its controls, minimising and restoring, and
// closing it through the system menu.
#include <string>

#include "tests/e2e/expected_texts.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

TEST_F(KestrineTest, ShowsTheButtonsLeftToRight) {
  const struct {
    int id;
    const char* text;
  } buttons[] = {
      {kOpenButton, expected::kOpenButton},   {kCheckButton, expected::kCheckButton},
      {kSaveButton, expected::kSaveButton},   {kNotesButton, expected::kNotesButton},
      {kAboutButton, expected::kAboutButton},
  };
  LONG last_left = -1;
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.id);
    const HWND button = Item(b.id);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(ReadGbk(button), b.text);
    RECT rect;
    GetWindowRect(button, &rect);
    EXPECT_GT(rect.left, last_left);
    last_left = rect.left;
  }
  const LONG style = GetWindowLongW(Item(kSourceBox), GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_WANTRETURN);
  EXPECT_EQ(Source(), "");
  EXPECT_EQ(Report(), "");
  EXPECT_EQ(GetDlgItem(Dialog(), IDOK), nullptr);
  EXPECT_EQ(GetDlgItem(Dialog(), IDCANCEL), nullptr);
}

TEST_F(KestrineTest, MinimisesAndRestores) {
  SetSource("1.kept");
  ASSERT_TRUE(SendBounded(Dialog(), WM_SYSCOMMAND, SC_MINIMIZE, 0).has_value());
  EXPECT_TRUE(WaitFor([&] { return IsIconic(Dialog()) != FALSE; }));
  ASSERT_TRUE(SendBounded(Dialog(), WM_SYSCOMMAND, SC_RESTORE, 0).has_value());
  EXPECT_TRUE(WaitFor([&] { return IsIconic(Dialog()) == FALSE; }));
  EXPECT_TRUE(IsWindowVisible(Item(kSourceBox)));
  EXPECT_EQ(Source(), "1.kept");
  EXPECT_TRUE(app_.Running());
}

TEST_F(KestrineTest, TheSystemMenuCloseEndsTheProgram) {
  Restart();
  ASSERT_TRUE(PostMessageW(Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0));
  EXPECT_TRUE(app_.WaitForExit()) << app_.State();
}

}  // namespace
