// How the main window's boxes follow its size.
//
// The button row keeps its place. The source box and the report box keep
// their left edges and the source box its top; both widen with the window,
// and they share the window's extra height (or give up the missing height)
// in the proportion of their heights when the window opened, keeping the gap
// between them. The status bar spans the bottom of the client area at its
// own height. No box gets a negative size, however small the client area.
// All measures are client-area pixels; the function knows nothing of
// windows, so that it is tested as a table.
#pragma once

struct LayoutRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const LayoutRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// The window as it opened: its client size (status bar included), the two
// boxes and the status bar's height.
struct LayoutBase {
  int client_width = 0;
  int client_height = 0;
  LayoutRect source;
  LayoutRect report;
  int status_height = 0;
};

struct WindowLayout {
  LayoutRect source;
  LayoutRect report;
  LayoutRect status;
};

// The rectangles for a client area of `width` × `height`.
WindowLayout LayOutWindow(const LayoutBase& base, int width, int height);

// `base` at another DPI: every measure times `to` / `from`, rounded.
LayoutBase ScaleLayoutBase(const LayoutBase& base, int from, int to);
