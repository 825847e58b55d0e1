// CEdit: an edit control of a dialog, bound by DDX_Control.
#pragma once

#include "framework/wnd.h"

class CEdit : public CWnd {};
