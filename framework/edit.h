// CEdit: an edit control of a dialog, bound by DDX_Control.
#pragma once

#include "framework/wnd.h"

class CEdit : public CWnd {
 public:
  // The most characters the user may type in, 0 for as many as the control
  // can hold; a text set by the program is never cut.
  void SetLimitText(UINT max) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, max, 0); }
};
