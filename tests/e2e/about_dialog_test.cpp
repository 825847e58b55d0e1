// The system menu's About entry opens the About dialog, modal to the main
// dialog; OK, Enter and Esc each close it and the program goes on.
#include <string>

#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

constexpr WPARAM kAboutCommand = 0x0010;

enum class CloseBy { kOkButton, kEnter, kEscape };

struct CloseCase {
  const char* name;
  CloseBy how;
};

const CloseCase kCloseCases[] = {
    {"OkButton", CloseBy::kOkButton},
    {"Enter", CloseBy::kEnter},
    {"Escape", CloseBy::kEscape},
};

// The texts of the About dialog's controls, in z-order.
std::vector<std::string> ControlTexts(HWND dialog) {
  std::vector<std::string> texts;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    texts.push_back(ReadGbk(child));
  }
  return texts;
}

class AboutDialogTest : public KestrineTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(AboutDialogTest, OpensFromTheSystemMenuAndCloses) {
  ASSERT_TRUE(PostMessageW(Dialog(), WM_SYSCOMMAND, kAboutCommand, 0));
  const HWND about = WaitFor([&] {
    for (HWND dialog : OwnedDialogs(Dialog())) {
      if (ReadGbk(dialog) == expected::kAboutDialogCaption) return dialog;
    }
    return HWND{};
  });
  ASSERT_NE(about, nullptr) << "no About dialog owned by the main dialog";
  EXPECT_FALSE(IsWindowEnabled(Dialog()));
  const std::vector<std::string> texts = ControlTexts(about);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[1], expected::kAboutDialogVersion);
  EXPECT_FALSE(texts[2].empty()) << "no copyright line";
  EXPECT_EQ(texts[3], expected::kAboutDialogOk);
  const HWND ok = GetDlgItem(about, IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(GetWindowLongW(ok, GWL_STYLE) & BS_DEFPUSHBUTTON);

  switch (GetParam().how) {
    case CloseBy::kOkButton: PostClick(about, IDOK); break;
    case CloseBy::kEnter: PostKey(ok, VK_RETURN); break;
    case CloseBy::kEscape: PostKey(ok, VK_ESCAPE); break;
  }
  EXPECT_TRUE(WaitFor([&] { return !IsWindow(about); })) << "the About dialog stayed open";
  ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
  EXPECT_TRUE(app_.Running());
  EXPECT_TRUE(WaitFor([&] { return IsWindowEnabled(Dialog()) != FALSE; }));
}

INSTANTIATE_TEST_SUITE_P(Ways, AboutDialogTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
