#include "framework/dialog_template.h"

#include <gtest/gtest.h>

namespace {

TEST(CentredPositionTest, CentresInsideTheWorkArea) {
  const RECT work{0, 0, 1280, 1000};
  const struct {
    RECT window;
    RECT area;
    LONG x, y;
  } cases[] = {
      {{0, 0, 100, 50}, {0, 0, 1280, 1000}, 590, 475},
      {{0, 0, 101, 51}, {0, 0, 1280, 1000}, 589, 474},    // odd sizes round toward the top-left
      {{0, 0, 100, 50}, {100, 100, 300, 200}, 150, 125},  // over an owner
      {{0, 0, 400, 300}, {1000, 900, 1200, 1000}, 880, 700},  // kept inside at the bottom right
      {{0, 0, 400, 300}, {-200, -200, 0, 0}, 0, 0},            // and at the top left
      {{0, 0, 2000, 1200}, {0, 0, 1280, 1000}, 0, 0},          // too big: the top-left corner shows
  };
  for (const auto& c : cases) {
    const POINT at = CentredPosition(c.window, c.area, work);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
  }
}

TEST(NeedsCentringTest, OnlyATemplateAtTheOriginWithoutCentringStyle) {
  const struct {
    DialogFrame frame;
    bool centred;
  } cases[] = {
      {{WS_POPUP, 0, 0}, true},
      {{WS_POPUP | DS_MODALFRAME, 0, 0}, true},
      {{WS_POPUP, 1, 0}, false},
      {{WS_POPUP, 0, 1}, false},
      {{WS_POPUP | DS_CENTER, 0, 0}, false},
      {{WS_POPUP | DS_CENTERMOUSE, 0, 0}, false},
      {{WS_CHILD, 0, 0}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(NeedsCentring(c.frame), c.centred) << c.frame.style;
}

TEST(ReadDialogFrameTest, ReadsStandardAndExtendedTemplates) {
  const unsigned char standard[] = {0xC0, 0x00, 0xC8, 0x80, 0, 0, 0, 0, 4, 0, 5, 0, 0xFA, 0xFF, 235, 0, 55, 0};
  DialogFrame frame{};
  ASSERT_TRUE(ReadDialogFrame(standard, sizeof standard, &frame));
  EXPECT_EQ(frame.style, 0x80C800C0u);
  EXPECT_EQ(frame.x, 5);
  EXPECT_EQ(frame.y, -6);

  const unsigned char extended[] = {1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 4, 0, 0x40, 0x00, 0xCE, 0x90,
                                    7, 0, 0, 0, 0, 0, 2, 2, 117, 1};
  ASSERT_TRUE(ReadDialogFrame(extended, sizeof extended, &frame));
  EXPECT_EQ(frame.style, 0x90CE0040u);
  EXPECT_EQ(frame.x, 0);
  EXPECT_EQ(frame.y, 0);

  EXPECT_FALSE(ReadDialogFrame(standard, 8, &frame));
}

}  // namespace
