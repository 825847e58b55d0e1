#include "framework/dialog.h"

#include "framework/dialog_template.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/file_exception.h"
#include "framework/message_box.h"
#include "framework/testing/test_app.h"
#include "framework/win_app.h"

namespace {

// The program's resources hold dialog 102 (buttons 1000..1005, multi-line
// edit boxes 1006 and 1007) and dialog 100; the framework is tried on them.
constexpr UINT kMainTemplate = 102;
constexpr UINT kAboutTemplate = 100;
constexpr int kButton = 1000;
constexpr int kEdit = 1006;

MSG Key(UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{};
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  return msg;
}

class ProbeDialog : public CDialog {
 public:
  explicit ProbeDialog(UINT id = kMainTemplate) : CDialog(id) {}

  // Keys or commands posted once the dialog is up, in order.
  std::vector<MSG> on_init;
  // Commands posted to the dialog itself after those.
  std::vector<int> self_commands;
  int init_calls = 0;
  // The edit box's text when the dialog was cancelled.
  CString text_at_cancel;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    ++init_calls;
    for (const MSG& m : on_init) PostMessageW(GetDlgItem(kEdit), m.message, m.wParam, m.lParam);
    for (const int id : self_commands) PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    return TRUE;
  }

  void OnCancel() override {
    CString text;
    GetDlgItemText(kEdit, text);
    text_at_cancel = text;
    CDialog::OnCancel();
  }

  void OnThrowFile() { throw CFileException(CFileException::sharingViolation, 32, "C:\\x\\a.c"); }
  void OnThrowMemory() { throw std::bad_alloc(); }
  void OnThrowOther() { throw std::runtime_error("boom"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
  ON_BN_CLICKED(1000, OnThrowFile)
  ON_BN_CLICKED(1001, OnThrowMemory)
  ON_BN_CLICKED(1003, OnThrowOther)
END_MESSAGE_MAP()

struct Box {
  HWND owner;
  CString text;
  CString caption;
  UINT type;
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApp().m_strAppName = "tool";
    SetMessageBoxHandler([this](HWND owner, const CString& text, const CString& caption, UINT type) {
      boxes.push_back({owner, text, caption, type});
      return IDOK;
    });
  }
  void TearDown() override {
    SetMessageBoxHandler(nullptr);
    CWinApp::SetHelpEngine(nullptr);
    TestApp().m_pMainWnd = nullptr;
    TestApp().commands = 0;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  static void Click(const CDialog& dlg, int id) {
    SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)));
  }

  std::vector<Box> boxes;
};

TEST_F(DialogTest, AFileExceptionFromAHandlerIsReportedAndTheDialogGoesOn) {
  ProbeDialog dlg;
  ASSERT_TRUE(dlg.Create());
  Click(dlg, 1000);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].owner, dlg.m_hWnd);
  EXPECT_EQ(boxes[0].text, "在存取 C:\\x\\a.c 时发生共享违例。");
  EXPECT_EQ(boxes[0].caption, "tool");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
  EXPECT_TRUE(IsWindow(dlg.m_hWnd));
}

TEST_F(DialogTest, OtherExceptionsEndInAStopBox) {
  ProbeDialog dlg;
  ASSERT_TRUE(dlg.Create());
  Click(dlg, 1001);
  Click(dlg, 1003);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "内存不足，操作没有完成。");
  EXPECT_EQ(boxes[1].text, "发生了意外的错误，操作没有完成。boom");
  for (const Box& b : boxes) EXPECT_EQ(b.type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
}

TEST_F(DialogTest, CommandsTheDialogDoesNotHandleGoToTheApplication) {
  ProbeDialog dlg;
  ASSERT_TRUE(dlg.Create());
  SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(kTestAppCommand, 0), 0);
  EXPECT_EQ(TestApp().commands, 1);
}

TEST_F(DialogTest, EscInAMultiLineEditCancelsTheModalDialog) {
  ProbeDialog dlg;
  dlg.on_init.push_back(Key(WM_KEYDOWN, VK_ESCAPE, 0x00010001));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.init_calls, 1);
  EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(DialogTest, EnterInTheEditDoesNotEndTheDialog) {
  ProbeDialog dlg;
  dlg.on_init.push_back(Key(WM_CHAR, '\r', 0x001C0001));
  dlg.on_init.push_back(Key(WM_KEYDOWN, VK_ESCAPE, 0x00010001));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.text_at_cancel, "\r\n");
}

TEST_F(DialogTest, OkAndCancelCommandsEndTheDialog) {
  for (const int id : {IDOK, IDCANCEL}) {
    ProbeDialog dlg;
    dlg.self_commands.push_back(id);
    EXPECT_EQ(dlg.DoModal(), id);
  }
}

TEST_F(DialogTest, F1AsksForHelpAtTheDialogsContext) {
  std::vector<std::pair<std::wstring, ULONG_PTR>> asked;
  CWinApp::SetHelpEngine([&](HWND, const std::wstring& file, UINT command, ULONG_PTR data) {
    EXPECT_EQ(command, static_cast<UINT>(HELP_CONTEXT));
    asked.emplace_back(file, data);
    return true;
  });
  TestApp().m_strHelpFilePath = "C:\\x\\tool.HLP";
  for (const UINT id : {kMainTemplate, kAboutTemplate}) {
    struct F1Dialog : ProbeDialog {
      using ProbeDialog::ProbeDialog;
      BOOL OnInitDialog() override {
        UpdateData(FALSE);
        HWND focus = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
        SetFocus(focus);
        PostMessageW(focus, WM_KEYDOWN, VK_F1, 0x003B0001);
        PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return FALSE;
      }
    } dlg(id);
    TestApp().m_pMainWnd = &dlg;
    dlg.DoModal();
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].first, L"C:\\x\\tool.HLP");
  EXPECT_EQ(asked[0].second, 0x20000u + kMainTemplate);
  EXPECT_EQ(asked[1].second, 0x20000u + kAboutTemplate);
}

TEST_F(DialogTest, F1WithShiftCtrlOrAltAsksForNoHelp) {
  int asked = 0;
  CWinApp::SetHelpEngine([&](HWND, const std::wstring&, UINT, ULONG_PTR) { return ++asked, true; });
  for (const int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[key] = 0x80;
    SetKeyboardState(keys);
    ProbeDialog dlg;
    ASSERT_TRUE(dlg.Create());
    MSG f1 = Key(WM_KEYDOWN, VK_F1, 0x003B0001);
    f1.hwnd = dlg.GetDlgItem(kButton);
    dlg.PreTranslateMessage(&f1);
    keys[key] = 0;
    SetKeyboardState(keys);
  }
  EXPECT_EQ(asked, 0);
}

TEST_F(DialogTest, AHelpEngineThatCannotStartIsReported) {
  CWinApp::SetHelpEngine([](HWND, const std::wstring&, UINT, ULONG_PTR) { return false; });
  TestApp().OnHelp();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "启动帮助失败。");
  EXPECT_EQ(boxes[0].caption, "tool");
}

TEST_F(DialogTest, ATemplateAtTheOriginIsCentredOnTheWorkArea) {
  ProbeDialog dlg;
  ASSERT_TRUE(dlg.Create());
  RECT window;
  GetWindowRect(dlg.m_hWnd, &window);
  RECT work;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const POINT at = CentredPosition(window, work, work);
  EXPECT_EQ(window.left, at.x);
  EXPECT_EQ(window.top, at.y);
}

TEST_F(DialogTest, TheMainWindowGoingAwayClearsTheReference) {
  auto dlg = std::make_unique<ProbeDialog>();
  ASSERT_TRUE(dlg->Create());
  TestApp().m_pMainWnd = dlg.get();
  dlg.reset();
  EXPECT_EQ(TestApp().m_pMainWnd, nullptr);
  MSG quit;
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

TEST_F(DialogTest, TheApplicationIsNamedAfterItsExecutable) {
  TestApp().InitApplicationNames("C:\\x\\tool.exe");
  EXPECT_EQ(TestApp().m_strExeName, "tool");
  EXPECT_EQ(TestApp().m_strAppName, "tool");
  EXPECT_EQ(TestApp().m_strHelpFilePath, "C:\\x\\tool.HLP");
}

}  // namespace
