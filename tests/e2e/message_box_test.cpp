// The About and Notes buttons: message boxes owned by the dialog, captioned
// with the program's name, without an icon, with an OK button only.
#include <string>

#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

struct BoxCase {
  const char* name;
  int button;
  const char* text_start;
};

const BoxCase kBoxes[] = {
    {"About", kAboutButton, expected::kAboutMessageStart},
    {"Notes", kNotesButton, expected::kNotesMessageStart},
};

class MessageBoxTest : public KestrineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ShowsItsTextCaptionedWithTheProgramName) {
  const BoxCase& c = GetParam();
  ASSERT_TRUE(PostClick(Dialog(), c.button));
  const MessageBoxView box = TakeMessageBox();
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.caption, "kestrine");
  const std::string start = c.text_start;
  EXPECT_EQ(GbkForDisplay(box.text.substr(0, start.size())), GbkForDisplay(start));
  ASSERT_GT(box.text.size(), start.size()) << "nothing follows the fixed text";
  EXPECT_EQ(box.text.find_first_of("\r\n", start.size()), std::string::npos)
      << "more than one line follows the fixed text";
  EXPECT_FALSE(box.has_icon);
  EXPECT_TRUE(box.has_ok);
  EXPECT_FALSE(box.has_yes_no);
  EXPECT_TRUE(IsWindowEnabled(Dialog()));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxTest, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
