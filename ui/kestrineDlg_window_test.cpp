// The main window's additions, in-process with the real resources: the
// status bar's place and parts, a drop of files with a real HDROP, the
// caret's part following keys that pass the dialog's own key handling.
#include <shlobj.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/cp936.h"
#include "framework/shell_input.h"
#include "framework/testing/temp_folder.h"
#include "text/box_position.h"
#include "text/line_numbering.h"
#include "ui/kestrineDlg.h"
#include "ui/resource.h"

namespace {

enum Part { kDiagnosisPart, kCaretPart, kEncodingPart, kLineEndPart, kFileNamePart };

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A question about unsaved edits is answered No.
    SetMessageBoxHandler([this](HWND, const CString& text, const CString&, UINT type) {
      boxes.push_back(text.str());
      return (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDNO : IDOK;
    });
    CFileDialog::SetPathPrompt([this](const FileDialogRequest&) -> std::optional<CString> {
      if (chosen.IsEmpty()) return std::nullopt;
      return chosen;
    });
    ASSERT_TRUE(dlg.Create());
  }
  void TearDown() override {
    SetMessageBoxHandler(nullptr);
    CFileDialog::SetPathPrompt(nullptr);
  }

  HWND Item(int id) const { return GetDlgItem(dlg.m_hWnd, id); }
  std::wstring Status(int part) const {
    wchar_t text[512] = {};
    SendMessageW(Item(IDC_STATUS_BAR), SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
    return text;
  }
  CString Source() const {
    CString text;
    dlg.GetDlgItemText(IDC_SOURCE_EDIT, text);
    return text;
  }
  // The source box's selection, start and end.
  std::pair<DWORD, DWORD> SourceSelection() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Item(IDC_SOURCE_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
  void Click(int id) { SendMessageW(dlg.m_hWnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  // Runs the window's queued messages as its modal loop would.
  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (!dlg.PreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
      }
    }
  }
  // A key press as the keyboard gives it to the focused control.
  void Key(HWND control, UINT key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001U));
    Pump();
  }

  CCheckerDlg dlg;
  TempFolder folder;
  std::vector<std::wstring> boxes;
  CString chosen;  // empty: the user cancels the file dialog
};

RECT ClientRectOf(HWND dialog, HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(WindowTest, TheTemplatesControlsKeepTheirPlacesAndTheStatusBarAddsItsHeight) {
  const struct {
    int id;
    RECT units;  // the template's x, y, width, height
  } controls[] = {
      {IDC_OPEN_FILE, {6, 6, 44, 12}},     {IDC_CHECK_MATCH, {50, 6, 44, 12}}, {IDC_SAVE_FILE, {94, 6, 44, 12}},
      {IDC_NOTES, {138, 6, 44, 12}},       {IDC_ABOUT, {181, 6, 44, 12}},      {IDC_SOURCE_EDIT, {6, 19, 502, 243}},
      {IDC_REPORT_EDIT, {6, 262, 502, 104}},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.id);
    // The dialog manager maps the place and the size each on its own.
    RECT expected = c.units;
    MapDialogRect(dlg.m_hWnd, &expected);
    expected.right += expected.left;
    expected.bottom += expected.top;
    const RECT got = ClientRectOf(dlg.m_hWnd, Item(c.id));
    EXPECT_TRUE(EqualRect(&got, &expected)) << got.left << "," << got.top << "," << got.right << "," << got.bottom
                                              << " not " << expected.left << "," << expected.top << "," << expected.right
                                              << "," << expected.bottom;
  }
  RECT client_units{0, 0, 514, 373};
  MapDialogRect(dlg.m_hWnd, &client_units);
  RECT client{};
  GetClientRect(dlg.m_hWnd, &client);
  const RECT bar = ClientRectOf(dlg.m_hWnd, Item(IDC_STATUS_BAR));
  EXPECT_EQ(client.right, client_units.right);
  EXPECT_EQ(client.bottom, client_units.bottom + (bar.bottom - bar.top));
  EXPECT_EQ(bar.top, client_units.bottom);
  EXPECT_EQ(bar.bottom, client.bottom);
  // Not in the tab order.
  EXPECT_EQ(GetWindowLongW(Item(IDC_STATUS_BAR), GWL_STYLE) & WS_TABSTOP, 0);
}

TEST_F(WindowTest, TheStatusBarNamesTheFileAndShowsTheDiagnosisAndTheCaret) {
  folder.Write("lost brace.c",
               "int main(void) {\n"
               "    int x = 0;\n"
               "    if (x) {\n"
               "        x++;\n"
               "    return x;\n"
               "}\n");
  chosen = folder.Path("lost brace.c");
  Click(IDC_OPEN_FILE);
  EXPECT_EQ(Status(kFileNamePart), L"lost brace.c");
  EXPECT_EQ(Status(kEncodingPart), L"GBK");
  EXPECT_EQ(Status(kLineEndPart), L"Unix (LF)");
  EXPECT_EQ(Status(kDiagnosisPart), L"");
  EXPECT_EQ(Status(kCaretPart), L"第 1 行，第 1 列");

  Click(IDC_CHECK_MATCH);
  EXPECT_EQ(Status(kDiagnosisPart), L"第 5 行可能缺少 '}'（第 3 行的 '{' 没有闭合）；按 Ctrl+. 插入 '}'");
  const auto [start, end] = SourceSelection();
  const BoxRange line = BoxLine(Cp936FromWide(Source().view()), 5, TextEncoding::kGbk);
  EXPECT_EQ(start, line.start);
  EXPECT_EQ(end, line.end);
  EXPECT_EQ(GetFocus(), Item(IDC_SOURCE_EDIT));
  EXPECT_EQ(Status(kCaretPart), L"第 5 行，第 14 列");  // after "    return x;"
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, AUtf8DocumentShowsItsEncodingAndTheLineAfterItsChineseText) {
  // UTF-8 with its byte order mark; Chinese characters before the brackets.
  folder.Write(std::wstring(L"\u4e2d\u6587.c"),
               "\xEF\xBB\xBF/* \xE4\xB8\xAD\xE6\x96\x87 */ int f(void) {\n"
               "    return (\"\xE4\xB8\xAD\" [0];\n"
               "}\n");
  chosen = CString(folder.Path(std::wstring(L"\u4e2d\u6587.c")));
  Click(IDC_OPEN_FILE);
  EXPECT_EQ(Status(kEncodingPart), L"UTF-8 BOM");
  EXPECT_EQ(Status(kLineEndPart), L"Unix (LF)");
  EXPECT_EQ(Status(kFileNamePart), L"\u4e2d\u6587.c");

  Click(IDC_CHECK_MATCH);
  // The lost ')' belongs before the ';' that ends its statement, on line 2.
  EXPECT_EQ(Status(kDiagnosisPart), L"第 2 行可能缺少 ')'（第 2 行的 '(' 没有闭合）；按 Ctrl+. 插入 ')'");
  const auto [start, end] = SourceSelection();
  // Line 1 is "1./* 中文 */ int f(void) {" (24 characters) and CR LF.
  EXPECT_EQ(start, 26u);
  EXPECT_EQ(end, 26u + std::wstring(L"2.    return (\"\u4e2d\" [0];").size());
}

TEST_F(WindowTest, TheCaretsPartFollowsTheKeys) {
  dlg.SetDlgItemText(IDC_SOURCE_EDIT, "1.ab\r\n2.cdef\r\n3.");
  const HWND source = Item(IDC_SOURCE_EDIT);
  SetFocus(source);
  SendMessageW(source, EM_SETSEL, 8, 8);  // just after "2."
  const struct {
    UINT key;
    const wchar_t* status;
  } steps[] = {
      {VK_RIGHT, L"第 2 行，第 2 列"}, {VK_END, L"第 2 行，第 5 列"}, {VK_HOME, L"第 2 行，第 1 列"},
      {VK_DOWN, L"第 3 行，第 1 列"},
  };
  for (const auto& step : steps) {
    Key(source, step.key);
    EXPECT_EQ(Status(kCaretPart), step.status);
  }
}

TEST_F(WindowTest, AMoveToAMonitorOfAnotherDpiTakesTheSuggestedRectangleAndKeepsTheLayout) {
  RECT before{};
  GetWindowRect(dlg.m_hWnd, &before);
  const RECT source_before = ClientRectOf(dlg.m_hWnd, Item(IDC_SOURCE_EDIT));
  MINMAXINFO limits_before{};
  SendMessageW(dlg.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits_before));
  const UINT dpi_before = WindowDpi(dlg.m_hWnd);

  // As Windows sends it: the new DPI, and a rectangle scaled to it.
  const UINT dpi = dpi_before * 5 / 4;
  RECT suggested{before.left, before.top, before.left + (before.right - before.left) * 5 / 4,
                 before.top + (before.bottom - before.top) * 5 / 4};
  SendMessageW(dlg.m_hWnd, 0x02E0, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));

  RECT after{};
  GetWindowRect(dlg.m_hWnd, &after);
  // (Wine gives it a pixel more height than asked for.)
  EXPECT_EQ(after.left, suggested.left);
  EXPECT_EQ(after.top, suggested.top);
  EXPECT_NEAR(after.right, suggested.right, 1);
  EXPECT_NEAR(after.bottom, suggested.bottom, 1);
  RECT client{};
  GetClientRect(dlg.m_hWnd, &client);
  const RECT bar = ClientRectOf(dlg.m_hWnd, Item(IDC_STATUS_BAR));
  EXPECT_EQ(bar.bottom, client.bottom);
  const RECT source = ClientRectOf(dlg.m_hWnd, Item(IDC_SOURCE_EDIT));
  EXPECT_GT(source.right, source_before.right);
  EXPECT_GT(source.bottom, source_before.bottom);
  MINMAXINFO limits{};
  SendMessageW(dlg.m_hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  EXPECT_NEAR(limits.ptMinTrackSize.x, limits_before.ptMinTrackSize.x * 5.0 / 4, 1);
  EXPECT_NEAR(limits.ptMinTrackSize.y, limits_before.ptMinTrackSize.y * 5.0 / 4, 1);
}

// An HDROP as the shell makes it: a movable block holding DROPFILES and the
// wide, double-NUL-ended names.
HDROP MakeDrop(const std::vector<std::wstring>& paths) {
  std::wstring names;
  for (const std::wstring& path : paths) names += path + L'\0';
  names += L'\0';
  const size_t size = sizeof(DROPFILES) + names.size() * sizeof(wchar_t);
  HGLOBAL block = GlobalAlloc(GHND, size);
  auto* bytes = static_cast<char*>(GlobalLock(block));
  DROPFILES header{};
  header.pFiles = sizeof header;
  header.fWide = TRUE;
  std::memcpy(bytes, &header, sizeof header);
  // The names end with two NULs of their own.
  std::memcpy(bytes + sizeof header, names.data(), names.size() * sizeof(wchar_t));  // NOLINT(bugprone-not-null-terminated-result)
  GlobalUnlock(block);
  return static_cast<HDROP>(block);
}

TEST_F(WindowTest, ADropOpensTheFirstFileAsOpenDoes) {
  folder.Write("first.c", "int a;\n");
  folder.Write("second.c", "int b;\n");
  dlg.SetDlgItemText(IDC_REPORT_EDIT, "report");
  PostMessageW(dlg.m_hWnd, WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({folder.Path(std::wstring(L"first.c")),
                                                  folder.Path(std::wstring(L"second.c"))})),
               0);
  Pump();
  EXPECT_EQ(Source(), CString(NumberLines("int a;\n")));
  EXPECT_EQ(Status(kFileNamePart), L"first.c");
  CString report;
  dlg.GetDlgItemText(IDC_REPORT_EDIT, report);
  EXPECT_EQ(report, CString(L"report"));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, ADroppedFileThatCannotBeReadShowsTheFileError) {
  dlg.SetDlgItemText(IDC_SOURCE_EDIT, "1.kept");
  PostMessageW(dlg.m_hWnd, WM_DROPFILES,
               reinterpret_cast<WPARAM>(MakeDrop({folder.Path(std::wstring(L"missing.c"))})), 0);
  Pump();
  // The text set above is an unsaved edit: first the question, then the
  // file error.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[1].find(L"missing.c"), std::wstring::npos) << Utf8ForDisplay(boxes[1]);
  EXPECT_EQ(Source(), CString(L"1.kept"));
}



// The go-to-line dialog, answered from inside its modal loop: each timer
// tick types the next number and presses OK.
std::vector<std::wstring> g_typed_lines;

void CALLBACK AnswerGotoLine(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowW(L"#32770", L"转到指定行");
  if (dialog == nullptr || !IsWindowEnabled(dialog)) return;
  if (g_typed_lines.empty()) {
    KillTimer(nullptr, timer);
    return;
  }
  SetDlgItemTextW(dialog, IDC_GOTO_LINE_EDIT, g_typed_lines.front().c_str());
  g_typed_lines.erase(g_typed_lines.begin());
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

TEST_F(WindowTest, CtrlGAsksForALineAndSelectsIt) {
  folder.Write("lines.c", "int a;\nint b;\nint c;\nint d;\n");
  chosen = folder.Path("lines.c");
  Click(IDC_OPEN_FILE);
  // Out of range first: it says so and the dialog stays for another number.
  g_typed_lines = {L"99", L"3"};
  const UINT_PTR timer = SetTimer(nullptr, 0, 30, AnswerGotoLine);
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  Key(Item(IDC_SOURCE_EDIT), 'G');
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  KillTimer(nullptr, timer);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], L"行号超出范围：请输入 1 到 5 之间的行号。");
  const BoxRange line = BoxLine(Cp936FromWide(Source().view()), 3, TextEncoding::kGbk);
  const auto [start, end] = SourceSelection();
  EXPECT_EQ(start, line.start);
  EXPECT_EQ(end, line.end);
  EXPECT_EQ(Status(kCaretPart), L"第 3 行，第 7 列");
}

TEST_F(WindowTest, ADoubleClickOnAReportLineSelectsTheLineItNames) {
  folder.Write("lost.c", "int main(void) {\n  if (1) {\n    return 0;\n}\n");
  chosen = folder.Path("lost.c");
  Click(IDC_OPEN_FILE);
  Click(IDC_CHECK_MATCH);
  HWND report = Item(IDC_REPORT_EDIT);
  CString text;
  dlg.GetDlgItemText(IDC_REPORT_EDIT, text);
  // "1行(成功可忽略)、2行(成功可忽略)、{}匹配失败!!!!...请检查第4行)": on the "2".
  const std::size_t at = text.str().find(L"2行");
  ASSERT_NE(at, std::wstring::npos) << Utf8ForDisplay(text.view());
  SendMessageW(report, EM_SETSEL, at, at);
  PostMessageW(report, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  Pump();
  const BoxRange line = BoxLine(Cp936FromWide(Source().view()), 2, TextEncoding::kGbk);
  const auto [start, end] = SourceSelection();
  EXPECT_EQ(start, line.start);
  EXPECT_EQ(end, line.end);
  EXPECT_EQ(GetFocus(), Item(IDC_SOURCE_EDIT));

  // A line that names none leaves the source box alone.
  SendMessageW(Item(IDC_SOURCE_EDIT), EM_SETSEL, 0, 0);
  const std::size_t success = text.str().find(L"[]");
  SendMessageW(report, EM_SETSEL, success, success);
  PostMessageW(report, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  Pump();
  EXPECT_EQ(SourceSelection(), (std::pair<DWORD, DWORD>(0, 0)));
}
TEST_F(WindowTest, TheDiagnosisFollowsAnEditOnceTypingPauses) {
  folder.Write("live.c", "int main(void) {\n  if (1) {\n    return 0;\n}\n");
  chosen = folder.Path("live.c");
  Click(IDC_OPEN_FILE);
  // Opening is no edit: nothing is diagnosed before a check.
  const DWORD opened = GetTickCount();
  while (GetTickCount() - opened < 600) {
    Pump();
    Sleep(20);
  }
  EXPECT_EQ(Status(kDiagnosisPart), L"");
  Click(IDC_CHECK_MATCH);
  CString report;
  dlg.GetDlgItemText(IDC_REPORT_EDIT, report);
  EXPECT_NE(Status(kDiagnosisPart).find(L"缺少 '}'"), std::wstring::npos) << Utf8ForDisplay(Status(kDiagnosisPart));

  // Close the "if" block where the user types: after "return 0;".
  HWND source = Item(IDC_SOURCE_EDIT);
  const std::size_t at = Source().str().find(L"return 0;") + 9;
  SendMessageW(source, EM_SETSEL, at, at);
  SendMessageW(source, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\r\n  }"));
  const auto typed = SourceSelection();
  const DWORD start = GetTickCount();
  while (Status(kDiagnosisPart) != L"按 C 语法检查：括号和注释都已配对" && GetTickCount() - start < 10000) {
    Pump();
    Sleep(20);
  }
  EXPECT_EQ(Status(kDiagnosisPart), L"按 C 语法检查：括号和注释都已配对");
  // The caret stays where the user typed; the report waits for a check.
  EXPECT_EQ(SourceSelection(), typed);
  CString report_after;
  dlg.GetDlgItemText(IDC_REPORT_EDIT, report_after);
  EXPECT_EQ(report_after, report);
}

}  // namespace
