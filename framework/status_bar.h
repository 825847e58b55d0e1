// CStatusBarCtrl: the standard status bar control (msctls_statusbar32)
// along the bottom of a window, with a sizing grip.
//
// Create makes the bar a child of `parent` (registering the common controls'
// bar classes first); the bar sits at the bottom of the parent's client area
// and takes its height from its font. Parts are given by their right edges
// in client pixels, -1 for a last part that reaches the right edge. Texts are
// UTF-16. The parent destroys the bar with itself; the object only detaches.
#pragma once

#include <string>

#include "framework/wnd.h"

class CStatusBarCtrl : public CWnd {
 public:
  // False when the bar could not be made.
  BOOL Create(CWnd* parent, UINT id);

  BOOL SetParts(const int* rightEdges, int count);
  BOOL SetText(int part, const std::wstring& text);
  std::wstring GetText(int part) const;
  // The bar's height in pixels.
  int Height() const;
};
