#include "framework/paint_dc.h"

#include "framework/wnd.h"

CPaintDC::CPaintDC(CWnd* wnd) : hwnd_(wnd->m_hWnd) { m_hDC = BeginPaint(hwnd_, &paint_); }

CPaintDC::~CPaintDC() { EndPaint(hwnd_, &paint_); }
