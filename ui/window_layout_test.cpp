#include "ui/window_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Template 102 at 10-point SimSun on a 96-DPI screen (dialog units 514 × 373,
// 1.5 pixels per unit across and 1.625 down), with a 20-pixel status bar.
LayoutBase TemplateBase() {
  LayoutBase base;
  base.client_width = 771;
  base.client_height = 606 + 20;
  base.source = {9, 31, 762, 426};
  base.report = {9, 426, 762, 595};
  base.status_height = 20;
  return base;
}

struct LayoutCase {
  const char* name;
  int width;
  int height;
  LayoutRect source;
  LayoutRect report;
  LayoutRect status;
};

const LayoutCase kCases[] = {
    // As it opened: everything where it was.
    {"AsOpened", 771, 626, {9, 31, 762, 426}, {9, 426, 762, 595}, {0, 606, 771, 626}},
    // Wider only: the boxes widen, the heights stay.
    {"Wider", 1000, 626, {9, 31, 991, 426}, {9, 426, 991, 595}, {0, 606, 1000, 626}},
    // Taller only: 313 more pixels shared 395 : 169.
    {"Taller", 771, 939, {9, 31, 762, 645}, {9, 645, 762, 908}, {0, 919, 771, 939}},
    // One and a half times as large each way.
    {"OneAndAHalf", 1157, 939, {9, 31, 1148, 645}, {9, 645, 1148, 908}, {0, 919, 1157, 939}},
    // Smaller than it opened (fitted into a small work area).
    {"Smaller", 600, 500, {9, 31, 591, 338}, {9, 338, 591, 469}, {0, 480, 600, 500}},
    // So small that the boxes have no height left: nothing negative.
    {"TooSmall", 5, 10, {9, 31, 9, 31}, {9, 31, 9, 31}, {0, 0, 5, 10}},
};

class WindowLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WindowLayoutTest, PlacesTheBoxesAndTheStatusBar) {
  const LayoutCase& c = GetParam();
  const WindowLayout layout = LayOutWindow(TemplateBase(), c.width, c.height);
  EXPECT_EQ(layout.source, c.source);
  EXPECT_EQ(layout.report, c.report);
  EXPECT_EQ(layout.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayoutTest, KeepsTheGapBetweenTheBoxes) {
  LayoutBase base = TemplateBase();
  base.report.top += 4;
  const WindowLayout layout = LayOutWindow(base, 771, 726);
  EXPECT_EQ(layout.report.top - layout.source.bottom, 4);
  EXPECT_EQ(layout.report.bottom, 595 + 100);
}

TEST(WindowLayoutTest, ScalesTheBaseToAnotherDpi) {
  const LayoutBase scaled = ScaleLayoutBase(TemplateBase(), 96, 144);
  EXPECT_EQ(scaled.client_width, 1157);
  EXPECT_EQ(scaled.client_height, 939);
  EXPECT_EQ(scaled.source, (LayoutRect{14, 47, 1143, 639}));
  EXPECT_EQ(scaled.status_height, 30);
  const LayoutBase same = ScaleLayoutBase(TemplateBase(), 0, 144);
  EXPECT_EQ(same.client_width, 771);
}

}  // namespace
