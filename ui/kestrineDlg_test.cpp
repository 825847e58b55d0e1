/*
 * Drives the real dialog with clicks and window messages and checks what its boxes, its menus and
 * the disk hold afterwards. The fixture stands in for the user: chosen is the path a file dialog
 * yields, answer is the reply to a message box, and requests and boxes record the file dialogs and
 * message boxes that were asked for. Tests that run several cases clear boxes between them when
 * they count its entries. Real modal dialogs would block a test, so those tests keep a
 * DialogCloser alive around the call that opens one.
 */
#include "ui/kestrineDlg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/kestrine.h"
#include "engine/match_check.h"
#include "framework/cp936.h"
#include "framework/testing/temp_folder.h"
#include "ui/checker_dlg_fixture.h"
#include "text/line_numbering.h"
#include "ui/resource.h"
#include "ui/ui_texts.h"

namespace {

HICON IconAnswer(LRESULT answer) {
  return reinterpret_cast<HICON>(answer);  // NOLINT(performance-no-int-to-ptr): a handle answered by a message
}

std::string MenuText(HMENU menu, int position) {
  wchar_t text[256] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  return Cp936FromWide(text);
}

TEST_F(CheckerDlgTest, TheSystemMenuEndsWithTheAboutEntry) {
  HMENU menu = GetSystemMenu(dlg.m_hWnd, FALSE);
  ASSERT_NE(menu, nullptr);
  const int count = GetMenuItemCount(menu);
  // The two positions checked below, count - 2 and count - 1, need at least two entries.
  ASSERT_GE(count, 2);
  EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
            static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  EXPECT_EQ(MenuText(menu, count - 1), "关于 kestrine(&A)...");
}

TEST_F(CheckerDlgTest, TheIconIsSetBigAndSmallAndDraggedWhenMinimised) {
  ASSERT_NE(dlg.Icon(), nullptr);
  EXPECT_EQ(IconAnswer(SendMessageW(dlg.m_hWnd, WM_GETICON, ICON_BIG, 0)), dlg.Icon());
  EXPECT_EQ(IconAnswer(SendMessageW(dlg.m_hWnd, WM_GETICON, ICON_SMALL, 0)), dlg.Icon());
  EXPECT_EQ(IconAnswer(SendMessageW(dlg.m_hWnd, WM_QUERYDRAGICON, 0, 0)), dlg.Icon());
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(dlg.Icon(), &info));
  BITMAP bitmap{};
  GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmWidth, GetSystemMetrics(SM_CXICON));
  // GetIconInfo hands out new bitmaps that the caller owns, so both are deleted here; the icon
  // itself is left to the dialog.
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
}

TEST_F(CheckerDlgTest, TheControlsAreBoundAndTheReportBoxIsReadOnly) {
  EXPECT_NE(GetWindowLongW(dlg.Edit(IDC_REPORT_EDIT), GWL_STYLE) & ES_READONLY, 0);
  EXPECT_EQ(GetWindowLongW(dlg.Edit(IDC_SOURCE_EDIT), GWL_STYLE) & ES_READONLY, 0);
  // FromHandlePermanent finds only objects attached to a window and makes no temporary wrapper, so
  // a non-null answer proves that DoDataExchange bound the member.
  EXPECT_NE(CWnd::FromHandlePermanent(dlg.Edit(IDC_SOURCE_EDIT)), nullptr);
  EXPECT_NE(CWnd::FromHandlePermanent(dlg.Edit(IDC_REPORT_EDIT)), nullptr);
}

TEST(IconPositionTest, CentresWithCsSignedDivision) {
  const struct {
    int client_w, client_h, icon_w, icon_h;
    LONG x, y;
  } cases[] = {
      {20, 20, 32, 32, -5, -5},   // -11 / 2 rounds toward zero
      {0, 0, 32, 32, -15, -15},   // -31 / 2
      {32, 32, 32, 32, 0, 0},
      {33, 34, 32, 32, 1, 1},
      {100, 51, 32, 32, 34, 10},
      {160, 28, 32, 32, 64, -1},  // -3 / 2
  };
  // The negative rows tell the roundings apart: rounding down would give -6 for a client width of
  // 20 and -2 for a height of 28, where -5 and -1 are expected.
  for (const auto& c : cases) {
    const POINT at = CCheckerDlg::IconPosition(c.client_w, c.client_h, c.icon_w, c.icon_h);
    EXPECT_EQ(at.x, c.x) << c.client_w;
    EXPECT_EQ(at.y, c.y) << c.client_h;
  }
}

TEST_F(CheckerDlgTest, CheckPutsTheReportOfTheSourceBoxIntoTheReportBox) {
  // An empty box and a mismatched pair. Both sources are plain ASCII, so their bytes are the same
  // in GBK and in UTF-8 and can be given to RunMatchCheck directly.
  for (const std::string& source : {std::string(), std::string("1.int main() {\r\n2.  return (1];\r\n3.}")}) {
    dlg.SetText(IDC_SOURCE_EDIT, source);
    dlg.Click(IDC_CHECK_MATCH);
    EXPECT_EQ(dlg.Text(IDC_REPORT_EDIT), RunMatchCheck(source));
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), source);
  }
}

TEST_F(CheckerDlgTest, AboutAndNotesShowTheirMessages) {
  dlg.Click(IDC_ABOUT);
  dlg.Click(IDC_NOTES);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Brisoldev1.0\r\n版权所有 (C) 2026 kestrine 作者");
  EXPECT_EQ(boxes[1].text,
            "对C语言程序中必须成对出现的()、{}、[]、/**/进行匹配。\r\n注意:\r\n     当打开文件时,上编辑框每一行开头"
            "会自动显示行号\r\n和'.'   ,   切记行号和'.'不可更改及删除!!\r\n\r\ne-mail : kestrine@example.org");
  for (const Box& b : boxes) {
    EXPECT_EQ(b.owner, dlg.m_hWnd);
    EXPECT_EQ(b.caption, "kestrine");
    EXPECT_EQ(b.type, static_cast<UINT>(MB_OK));
  }
}

TEST_F(CheckerDlgTest, OpenShowsTheNumberedTextAndLeavesTheReportAlone) {
  folder.Write("in.c", "int a;\nint b;\n");
  dlg.SetText(IDC_REPORT_EDIT, "old report");
  chosen = folder.Path("in.c");
  dlg.Click(IDC_OPEN_FILE);
  // The file ends with a newline, so an empty third line gets its number too, and its bare LFs
  // appear as the CRLFs an edit box needs.
  EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.int a;\r\n2.int b;\r\n3.");
  EXPECT_EQ(dlg.Text(IDC_REPORT_EDIT), "old report");
  EXPECT_TRUE(boxes.empty());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].open);
  EXPECT_EQ(requests[0].flags, static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
  // The length is given because the text holds zeros that would end it early: 14 characters, a
  // zero, 3 characters and two zeros make 20.
  EXPECT_EQ(requests[0].filter, std::wstring(L"All Files(*.*)\0*.*\0\0", 20));
}

TEST_F(CheckerDlgTest, OpenFailuresEndInTheFileErrorBoxWithTheBoxesUnchanged) {
  // Show leaves the document unmodified, so no question about unsaved edits comes before the
  // failure box counted below.
  dlg.Show("1.kept");
  const struct {
    std::string chosen;
    std::string message;
  } cases[] = {
      {folder.Path("missing.c"), "没有找到 " + folder.Path("missing.c") + "。"},
      {folder.Path("no\\such\\dir.c"), folder.Path("no\\such\\dir.c") + " 中包含无效的路径。"},
  };
  for (const auto& c : cases) {
    boxes.clear();
    chosen = c.chosen;
    dlg.Click(IDC_OPEN_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.message);
    EXPECT_EQ(boxes[0].caption, "kestrine");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_EQ(boxes[0].owner, dlg.m_hWnd);
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.kept");
  }
}

TEST_F(CheckerDlgTest, SaveWritesTheStrippedTextUnderTheCName) {
  const struct {
    std::string chosen;
    std::string saved_as;
    std::string source;
    std::string bytes;
  } cases[] = {
      {"a", "a.c", "1.x\r\n2.y", "x\r\ny"},
      {"b.c", "b.c", "1.x", "x"},
      {"c.C", "c.C.c", "typed\r\n1.no", "typed\r\n1.no"},
      {"d.cpp", "d.cpp.c", "", ""},
  };
  // "c.C" becomes "c.C.c" because just a lower-case ".c" counts as the ending, and the "1." on the
  // second line of that case is written out as ordinary text.
  for (const auto& c : cases) {
    chosen = folder.Path(c.chosen);
    dlg.SetText(IDC_SOURCE_EDIT, c.source);
    dlg.Click(IDC_SAVE_FILE);
    EXPECT_EQ(folder.Read(c.saved_as), c.bytes) << c.chosen;
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), c.source);
  }
  EXPECT_TRUE(boxes.empty());
  // The complete listing shows that nothing was written under the names as chosen, such as "a" or
  // "d.cpp".
  EXPECT_EQ(folder.Listing(), "a.c b.c c.C.c d.cpp.c");
  ASSERT_FALSE(requests.empty());
  EXPECT_FALSE(requests[0].open);
}

TEST_F(CheckerDlgTest, SaveAsksBeforeReplacingTheFileWithCAppended) {
  folder.Write("e.C.c", "old");
  chosen = folder.Path("e.C");
  dlg.SetText(IDC_SOURCE_EDIT, "1.new");
  // No comes first, so that the old content is still there to be replaced when Yes follows. The
  // file dialog was given "e.C" and could not ask about "e.C.c".
  for (const int reply : {IDNO, IDYES}) {
    boxes.clear();
    answer = reply;
    dlg.Click(IDC_SAVE_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, folder.Path("e.C.c") + " 已存在。\r\n要替换它吗?");
    EXPECT_EQ(boxes[0].caption, "kestrine");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    EXPECT_EQ(folder.Read("e.C.c"), reply == IDNO ? "old" : "new");
  }
  EXPECT_EQ(folder.Listing(), "e.C.c");

  // The file dialog itself asked about a name that already ends in ".c".
  boxes.clear();
  chosen = folder.Path("e.C.c");
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_TRUE(boxes.empty());
}

// A cancelled file dialog is no failure (the window as first described
// reported it as an unnamed file's bad path).
TEST_F(CheckerDlgTest, CancellingEitherFileDialogDoesNothing) {
  dlg.Show("1.shown");
  dlg.SetText(IDC_REPORT_EDIT, "report");
  // An empty path makes the fixture's file dialogs answer as cancelled.
  chosen = CString();
  for (const int button : {IDC_OPEN_FILE, IDC_SAVE_FILE}) {
    dlg.Click(button);
    EXPECT_TRUE(boxes.empty()) << button;
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.shown");
    EXPECT_EQ(dlg.Text(IDC_REPORT_EDIT), "report");
    EXPECT_FALSE(dlg.Modified());
  }
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(folder.Listing(), "");
}

// Closes the first dialog box that becomes active and remembers it.
struct DialogCloser {
  // A hook procedure is a plain function without a context pointer, so its state is static; two
  // closers alive at once would overwrite each other's.
  static HHOOK hook;
  static HWND seen;
  static HWND owner;
  static std::string caption;
  static LRESULT CALLBACK Proc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && seen == nullptr) {
      HWND hwnd = reinterpret_cast<HWND>(wParam);  // NOLINT(performance-no-int-to-ptr)
      wchar_t name[16] = {};
      GetClassNameW(hwnd, name, 16);
      // "#32770" is the window class Windows gives to dialog boxes; other windows being activated
      // are let through.
      if (std::wstring(name) == L"#32770") {
        seen = hwnd;
        owner = GetWindow(hwnd, GW_OWNER);
        wchar_t text[64] = {};
        GetWindowTextW(hwnd, text, 64);
        caption = Cp936FromWide(text);
        // Posted, so that the dialog finishes its activation and takes the Cancel from its own
        // message loop. Owner and caption are recorded before this because the window is gone when
        // the test looks at them.
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      }
    }
    return CallNextHookEx(hook, code, wParam, lParam);
  }
  DialogCloser() {
    // The statics outlive each test; without this reset a dialog seen earlier would keep the next
    // one from being closed.
    seen = owner = nullptr;
    caption.clear();
    hook = SetWindowsHookExW(WH_CBT, &Proc, nullptr, GetCurrentThreadId());
  }
  ~DialogCloser() { UnhookWindowsHookEx(hook); }
};
HHOOK DialogCloser::hook = nullptr;
HWND DialogCloser::seen = nullptr;
HWND DialogCloser::owner = nullptr;
std::string DialogCloser::caption;

TEST_F(CheckerDlgTest, TheSystemMenusAboutEntryShowsTheAboutDialog) {
  const DialogCloser closer;
  // The low four bits belong to the system and are masked off.
  SendMessageW(dlg.m_hWnd, WM_SYSCOMMAND, IDM_ABOUTBOX | 0x3, 0);
  EXPECT_EQ(DialogCloser::caption, "关于 kestrine");
  EXPECT_EQ(DialogCloser::owner, nullptr);  // no main window in this test: no owner
  // A modal dialog disables its owner while it runs; the main window must accept input again
  // afterwards.
  EXPECT_TRUE(IsWindowEnabled(dlg.m_hWnd));
}

TEST_F(CheckerDlgTest, TheAboutDialogIsOwnedByTheMainWindow) {
  g_app.m_pMainWnd = &dlg;
  {
    // The inner scope removes the hook before the remaining checks and before m_pMainWnd is put
    // back, which the InitInstance test relies on finding null.
    const DialogCloser closer;
    SendMessageW(dlg.m_hWnd, WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
    EXPECT_EQ(DialogCloser::owner, dlg.m_hWnd);
  }
  EXPECT_TRUE(IsWindowEnabled(dlg.m_hWnd));
  g_app.m_pMainWnd = nullptr;
}

TEST_F(CheckerDlgTest, HelpReachesTheApplicationsMap) {
  std::vector<ULONG_PTR> contexts;
  CWinApp::SetHelpEngine([&](HWND, const std::wstring&, UINT, ULONG_PTR data) {
    contexts.push_back(data);
    return true;
  });
  SetFocus(dlg.GetDlgItem(IDC_OPEN_FILE));
  dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_HELP, 0), 0);
  ASSERT_EQ(contexts.size(), 1u);
  // The help context is built from the dialog's template id, although a button inside the dialog
  // has the focus.
  EXPECT_EQ(contexts[0], 0x20000u + IDD_CHECKER_DIALOG);
}

TEST(CheckerAppTest, InitInstanceRunsTheMainDialogAndReturnsFalse) {
  const DialogCloser closer;
  // FALSE tells the framework not to enter the application's main message loop, since the whole
  // run took place inside the modal dialog.
  EXPECT_FALSE(g_app.InitInstance());
  EXPECT_EQ(DialogCloser::caption, "Brisoldev1.0");
  EXPECT_EQ(DialogCloser::owner, nullptr);
  EXPECT_EQ(g_app.m_pMainWnd, nullptr);
  MSG quit;
  // Takes the quit message out of the queue as well as checking for it; left there, it would end
  // the message loop of the next modal dialog on this thread.
  EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
