#include "framework/dispatch.h"

#include "framework/message_box.h"
#include "framework/win_app.h"

namespace {

CString AppName() {
  CWinApp* app = AfxGetApp();
  return app != nullptr ? app->m_strAppName : CString();
}

}  // namespace

void ReportFileException(HWND owner, const CFileException& e) {
  ShowMessageBox(owner, FileErrorMessage(e), AppName(), MB_OK | MB_ICONSTOP);
}

void ReportOutOfMemory(HWND owner) {
  CString text;
  text.LoadString(kOutOfMemoryStringId);
  ShowMessageBox(owner, text, AppName(), MB_OK | MB_ICONSTOP);
}

void ReportUnexpectedException(HWND owner, const char* what) {
  CString text;
  text.LoadString(kUnexpectedErrorStringId);
  text = ReplacePercentOne(text.view(), CString(what).view());
  ShowMessageBox(owner, text, AppName(), MB_OK | MB_ICONSTOP);
}
