// The window's size: the boxes follow it, the button row stays, the status
// bar stays at the bottom, and the window cannot be made smaller than it
// opened.
#include <string>

#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"

namespace {

// A control's rectangle in the dialog's client coordinates.
RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

struct Measures {
  SIZE window;
  RECT client;
  RECT buttons[5];
  RECT source;
  RECT report;
  RECT status;
};

Measures Measure(HWND dialog) {
  Measures m{};
  RECT window{};
  GetWindowRect(dialog, &window);
  m.window = {window.right - window.left, window.bottom - window.top};
  GetClientRect(dialog, &m.client);
  const int buttons[] = {kOpenButton, kCheckButton, kSaveButton, kNotesButton, kAboutButton};
  for (int i = 0; i < 5; ++i) m.buttons[i] = ClientRectOf(dialog, GetDlgItem(dialog, buttons[i]));
  m.source = ClientRectOf(dialog, GetDlgItem(dialog, kSourceBox));
  m.report = ClientRectOf(dialog, GetDlgItem(dialog, kReportBox));
  m.status = ClientRectOf(dialog, GetDlgItem(dialog, kStatusBar));
  return m;
}

int Height(const RECT& r) { return r.bottom - r.top; }

void Resize(HWND dialog, SIZE size) {
  SetWindowPos(dialog, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendBounded(dialog, WM_NULL, 0, 0);
}

TEST_F(KestrineTest, TheBoxesFollowTheWindowsSize) {
  const Measures opened = Measure(Dialog());
  // At open: the status bar along the bottom, below the report box.
  EXPECT_EQ(opened.status.bottom, opened.client.bottom);
  EXPECT_EQ(opened.status.right - opened.status.left, opened.client.right);
  EXPECT_GE(opened.status.top, opened.report.bottom);

  const struct {
    const char* name;
    int percent;  // of the size at open, each way
  } sizes[] = {{"OneAndAHalf", 150}, {"BackAsOpened", 100}, {"Wider", 125}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.name);
    Resize(Dialog(), {opened.window.cx * size.percent / 100, opened.window.cy * size.percent / 100});
    const Measures now = Measure(Dialog());
    const int extra_width = now.client.right - opened.client.right;
    const int extra_height = now.client.bottom - opened.client.bottom;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(EqualRect(&now.buttons[i], &opened.buttons[i])) << "button " << i;
    EXPECT_EQ(now.source.left, opened.source.left);
    EXPECT_EQ(now.source.top, opened.source.top);
    EXPECT_EQ(now.source.right, opened.source.right + extra_width);
    EXPECT_EQ(now.report.left, opened.report.left);
    EXPECT_EQ(now.report.right, opened.report.right + extra_width);
    EXPECT_EQ(now.report.top - now.source.bottom, opened.report.top - opened.source.bottom);
    EXPECT_EQ(Height(now.source) + Height(now.report), Height(opened.source) + Height(opened.report) + extra_height);
    // The template's proportion, 243 : 104, within a pixel of rounding.
    EXPECT_NEAR(Height(now.source) * 104.0 / 243.0, Height(now.report), 1.5);
    EXPECT_EQ(now.status.bottom, now.client.bottom);
    EXPECT_EQ(now.status.right - now.status.left, now.client.right);
    EXPECT_EQ(Height(now.status), Height(opened.status));
  }

  // The smallest size a user can drag it to is the size it opened with.
  MINMAXINFO limits{};
  ASSERT_TRUE(SendBounded(Dialog(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)).has_value());
  EXPECT_EQ(limits.ptMinTrackSize.x, opened.window.cx);
  EXPECT_EQ(limits.ptMinTrackSize.y, opened.window.cy);
  Resize(Dialog(), opened.window);
}

}  // namespace
