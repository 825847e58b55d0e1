// Reading the frame of a dialog template (standard or extended).
#pragma once

#include <windows.h>

struct DialogFrame {
  DWORD style;
  short x;
  short y;
};

// The style and position of the template at `data` (`size` bytes); false
// when it is too short to hold them.
bool ReadDialogFrame(const void* data, size_t size, DialogFrame* frame);

// Whether the framework centres a dialog with this frame after its
// initialisation: placed at 0,0, and neither a child nor centred by the
// system.
bool NeedsCentring(const DialogFrame& frame);

// The top-left corner that centres `window` over `area`, kept inside `work`
// where it fits (integer arithmetic, rounding toward the top-left).
POINT CentredPosition(const RECT& window, const RECT& area, const RECT& work);
