/*
 * Sends message boxes and file dialogs to lambdas that log each request and answer from a queue,
 * so a command runs to its end without a user. Both must be installed before the dialog is
 * created.
 */
#include "ui/checker_dlg_fixture.h"

CCheckerApp g_app;

void CheckerDlgTest::SetUp() {
  g_app.m_strAppName = "kestrine";
  SetMessageBoxHandler([this](HWND owner, const CString& text, const CString& caption, UINT type) {
    boxes.push_back({owner, text, caption, type});
    if (answers.empty()) return answer;
    const int next = answers.front();
    answers.erase(answers.begin());
    return next;
  });
  CFileDialog::SetPathPrompt([this](const FileDialogRequest& request) -> std::optional<CString> {
    requests.push_back(request);
    CString path = chosen;
    if (!choices.empty()) {
      path = choices.front();
      choices.erase(choices.begin());
    }
    if (path.IsEmpty()) return std::nullopt;
    return path;
  });
  ASSERT_TRUE(dlg.Create());
}

void CheckerDlgTest::TearDown() {
  // The lambdas capture `this`, so they must not outlive the fixture.
  SetMessageBoxHandler(nullptr);
  CFileDialog::SetPathPrompt(nullptr);
  CWinApp::SetHelpEngine(nullptr);
}
