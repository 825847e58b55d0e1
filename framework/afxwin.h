// The framework in one include: what the program's classes derive from and
// call.
#pragma once

#include "framework/text_string.h"
#include "framework/dialog.h"
#include "framework/edit.h"
#include "framework/file.h"
#include "framework/file_dialog.h"
#include "framework/file_exception.h"
#include "framework/menu.h"
#include "framework/popup_menu.h"
#include "framework/message_box.h"
#include "framework/paint_dc.h"
#include "framework/shell_input.h"
#include "framework/status_bar.h"
#include "framework/win_app.h"
#include "framework/wnd.h"
