// The main dialog's document: encodings on open, check and save; the
// question before characters are lost; the question before edits are lost;
// cancelled file dialogs.
#include <gtest/gtest.h>

#include <string>

#include "engine/match_check.h"
#include "text/line_numbering.h"
#include "ui/checker_dlg_fixture.h"
#include "ui/resource.h"

namespace {

// The line end keeps its default here, which is what the CRLF cases and those without a line break
// expect.
constexpr DocumentEncoding kGbk{TextEncoding::kGbk, false};
constexpr DocumentEncoding kUtf8{TextEncoding::kUtf8, false};
constexpr DocumentEncoding kUtf8Bom{TextEncoding::kUtf8, true};

// Only for failure messages. It leaves out the line end, so two encodings that differ just there
// print alike.
const char* NameOf(const DocumentEncoding& e) {
  if (e.encoding == TextEncoding::kGbk) return "GBK";
  return e.bom ? "UTF-8 with BOM" : "UTF-8";
}

// Each case goes round the whole way: open, check, save. The box shows numbered lines parted by
// CRLF even for an LF file, and the last expectation has the LF back on disk. A lone CR starts no
// numbered line, and the undecodable byte FF is shown as U+F7FF so that it can become FF again.
TEST_F(CheckerDlgTest, OpenShowsEachEncodingsTextChecksAndSavesItsBytes) {
  const struct {
    const char* what;
    std::string bytes;
    const wchar_t* shown;
    DocumentEncoding encoding;
  } cases[] = {
      {"UTF-8", "/* \xE4\xB8\xAD\xE6\x96\x87\xE6\xB3\xA8\xE9\x87\x8A */\r\nint \xE5\x80\xBC{;\r\n",
       L"1./* 中文注释 */\r\n2.int 值{;\r\n3.", kUtf8},
      {"UTF-8, LF", "\xE4\xB8\xAD{\n}\n", L"1.中{\r\n2.}\r\n3.", {TextEncoding::kUtf8, false, LineEnd::kLf}},
      {"GBK, LF, a lone CR", "\xD6\xD0\r{\n", L"1.中\r{\r\n2.", {TextEncoding::kGbk, false, LineEnd::kLf}},
      {"UTF-8 with a BOM", "\xEF\xBB\xBF// \xE4\xB8\xAD{", L"1.// 中{", kUtf8Bom},
      {"GBK", "/* \xD6\xD0\xCE\xC4 */ {", L"1./* 中文 */ {", kGbk},
      {"GBK with a byte it cannot decode", "a\xFF{", L"1.a\xF7FF{", kGbk},
      {"ASCII", "int main() { return 0; }", L"1.int main() { return 0; }", kGbk},
  };
  // One dialog serves all cases. Each ends saved, so the next open has no edits to ask about and
  // `boxes` stays empty throughout.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("in.c", c.bytes);
    chosen = folder.Path("in.c");
    dlg.Click(IDC_OPEN_FILE);
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), c.shown);
    EXPECT_EQ(dlg.GetEncoding(), c.encoding) << NameOf(dlg.GetEncoding());
    EXPECT_FALSE(dlg.Modified());

    // The check sees the file's own bytes, numbered as open numbers them.
    dlg.Click(IDC_CHECK_MATCH);
    // A UTF-8 BOM is three bytes (EF BB BF) and no part of the text, so the check is expected to
    // start at the "//" behind it.
    const std::string body = c.encoding.bom ? c.bytes.substr(3) : c.bytes;
    EXPECT_EQ(dlg.Text(IDC_REPORT_EDIT), RunMatchCheck(NumberLines(body)));

    // Saved unedited, the file's bytes come back.
    chosen = folder.Path("out.c");
    dlg.Click(IDC_SAVE_FILE);
    EXPECT_EQ(folder.Read("out.c"), c.bytes);
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(CheckerDlgTest, CharactersGbkCannotHoldAreAskedAboutBeforeSaving) {
  // Three characters GBK lacks, the first on line 2; the emoji is one.
  const std::wstring text = L"1.int a;\r\n2.// 한 \U0001F600\r\n3.\uFB01";
  // The line numbers "1.", "2." and "3." belong to the box only; a save takes them off.
  const std::string as_utf8 = "int a;\r\n// \xED\x95\x9C \xF0\x9F\x98\x80\r\n\xEF\xAC\x81";
  const struct {
    int answer;
    std::string written;
    DocumentEncoding after;
    bool modified_after;
  } cases[] = {
      {IDYES, as_utf8, kUtf8, false},
      {IDNO, "int a;\r\n// ? ?\r\n?", kGbk, false},
      {IDCANCEL, "<missing>", kGbk, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Puts the default encoding back. Without this the Yes case would leave the document in UTF-8,
    // and the cases after it would be asked nothing.
    dlg.Show("");
    // Set past ShowDocument, so the text counts as an edit and the Cancel case can expect it to be
    // still modified.
    dlg.SetText(IDC_SOURCE_EDIT, text);
    // A new name for each case (q1.c, q2.c, q3.c), so "<missing>" after Cancel can't be upset by
    // an earlier case's file.
    const std::string name = "q" + std::to_string(++n) + ".c";
    chosen = folder.Path(name);
    boxes.clear();
    answer = c.answer;
    dlg.Click(IDC_SAVE_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"此文本中有 3 个字符无法以 GBK 编码保存（第一个在第 2 行）。\r\n要改用 UTF-8 编码保存吗？");
    EXPECT_EQ(boxes[0].caption, "kestrine");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONWARNING));
    EXPECT_EQ(folder.Read(name), c.written);
    EXPECT_EQ(dlg.GetEncoding(), c.after);
    // Answering No counts as saved although the file holds '?' for three characters; only Cancel
    // leaves the edits pending.
    EXPECT_EQ(dlg.Modified() != FALSE, c.modified_after);
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), text);
  }

  // Once UTF-8, the document saves such text without a question.
  dlg.Show("");
  // The first save answers Yes and so moves the document from GBK to UTF-8. The second must then
  // find nothing unencodable. It writes over q1.c without a replace question, because the chosen
  // name already ends in ".c" and isn't changed.
  answer = IDYES;
  dlg.SetText(IDC_SOURCE_EDIT, text);
  chosen = folder.Path("q1.c");
  dlg.Click(IDC_SAVE_FILE);
  boxes.clear();
  dlg.SetText(IDC_SOURCE_EDIT, text);
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(folder.Read("q1.c"), as_utf8);
}

// Unlike a save, a check asks nothing. The emoji is two UTF-16 units but becomes a single '?', so
// the brackets around it keep their order: "(", "?", "]".
TEST_F(CheckerDlgTest, TheCheckTakesCharactersGbkCannotHoldAsQuestionMarks) {
  dlg.SetText(IDC_SOURCE_EDIT, L"1.한(\U0001F600]");
  dlg.Click(IDC_CHECK_MATCH);
  EXPECT_EQ(dlg.Text(IDC_REPORT_EDIT), RunMatchCheck("1.?(?]"));
  EXPECT_TRUE(boxes.empty());
}

// Covers both ways an edit is noticed: a typed character sets the edit box's own flag, while a
// text set from outside is found only by comparing it with the remembered one.
TEST_F(CheckerDlgTest, TheSourceBoxCountsAsChangedAfterAnyoneElsesEdit) {
  EXPECT_FALSE(dlg.Modified());  // as started
  dlg.Show("1.x");
  EXPECT_FALSE(dlg.Modified());
  ::SendMessageW(dlg.Edit(IDC_SOURCE_EDIT), WM_CHAR, L'y', 0);
  EXPECT_TRUE(dlg.Modified());  // typed
  dlg.Show("1.x");
  dlg.SetText(IDC_SOURCE_EDIT, "1.z");
  EXPECT_TRUE(dlg.Modified());  // set by another program
  chosen = folder.Path("saved.c");
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_FALSE(dlg.Modified());  // saved
}

// SaveModified returns TRUE when the caller may go on and drop the text. Yes alone isn't enough:
// if the save dialog is then cancelled, the edits are still unsaved and the result is FALSE.
TEST_F(CheckerDlgTest, UnsavedEditsAreAskedAboutAndTheAnswerDecides) {
  const CString save_to = folder.Path("kept.c");
  const struct {
    const char* what;
    bool changed;
    int answer;
    CString save_choice;  // empty: the save dialog is cancelled
    BOOL goes_on;
    const char* written;
  } cases[] = {
      {"unchanged", false, IDCANCEL, CString(), TRUE, "<missing>"},
      {"No", true, IDNO, CString(), TRUE, "<missing>"},
      {"Cancel", true, IDCANCEL, CString(), FALSE, "<missing>"},
      {"Yes, save cancelled", true, IDYES, CString(), FALSE, "<missing>"},
      {"Yes, saved", true, IDYES, save_to, TRUE, "edited"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dlg.Show("1.x");
    if (c.changed) dlg.SetText(IDC_SOURCE_EDIT, "1.edited");
    boxes.clear();
    // The unchanged case has Cancel ready, so a question asked needlessly would also turn its
    // result to FALSE.
    answer = c.answer;
    // An empty path makes the file prompt report a cancelled dialog.
    chosen = c.save_choice;
    EXPECT_EQ(dlg.SaveModified(), c.goes_on);
    ASSERT_EQ(boxes.size(), c.changed ? 1u : 0u);
    if (c.changed) {
      EXPECT_EQ(boxes[0].text, L"要保存对源文件的修改吗？");
      EXPECT_EQ(boxes[0].caption, "kestrine");
      EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
      EXPECT_EQ(boxes[0].owner, dlg.m_hWnd);
    }
    // The cases share kept.c, so the one that writes it has to come last; the others expect it to
    // be missing.
    EXPECT_EQ(folder.Read("kept.c"), c.written);
  }
}

TEST_F(CheckerDlgTest, OpeningAnotherFileAsksFirst) {
  folder.Write("other.c", "other");
  // Cancel must stop before the file dialog is even requested; No goes on and gives up the edited
  // text.
  for (const int reply : {IDCANCEL, IDNO}) {
    dlg.Show("1.x");
    dlg.SetText(IDC_SOURCE_EDIT, "1.edited");
    requests.clear();
    boxes.clear();
    answer = reply;
    chosen = folder.Path("other.c");
    dlg.Click(IDC_OPEN_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"要保存对源文件的修改吗？");
    // The question comes before the open dialog; Cancel keeps the text.
    EXPECT_EQ(requests.size(), reply == IDCANCEL ? 0u : 1u);
    EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), reply == IDCANCEL ? "1.edited" : "1.other");
  }
}

TEST_F(CheckerDlgTest, TheEndOfTheSessionWaitsForTheAnswer) {
  for (const int reply : {IDCANCEL, IDNO}) {
    dlg.Show("1.x");
    dlg.SetText(IDC_SOURCE_EDIT, "1.edited");
    answer = reply;
    // The message's result is SaveModified's: FALSE holds up the end of the session, TRUE lets it
    // go on.
    EXPECT_EQ(::SendMessageW(dlg.m_hWnd, WM_QUERYENDSESSION, 0, 0), reply == IDNO ? TRUE : FALSE);
  }
  boxes.clear();
  dlg.Show("1.x");
  EXPECT_EQ(::SendMessageW(dlg.m_hWnd, WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_TRUE(boxes.empty());
}

// The names mix Hangul, a ligature and an emoji, which GBK can't hold, so a path narrowed to that
// code page on the way would not reach the file.
TEST_F(CheckerDlgTest, PathsWithAnyCharactersOpenAndSave) {
  const std::wstring folder_name = L"한글\uFB01\U0001F600";
  ASSERT_TRUE(CreateDirectoryW(folder.Path(folder_name).c_str(), nullptr));
  const std::wstring source = folder_name + L"\\코드\U0001F600.c";
  folder.Write(source, "int x;");
  chosen = folder.Path(source);
  dlg.Click(IDC_OPEN_FILE);
  EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.int x;");
  // Chosen without an extension: the save adds ".c", and as no such file exists yet, no replace
  // question follows.
  chosen = folder.Path(folder_name + L"\\\uFB01le");
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_EQ(folder.Read(folder_name + L"\\\uFB01le.c"), "int x;");
  EXPECT_TRUE(boxes.empty());

  // A file-error message shows the path as chosen.
  const std::wstring missing = folder.Path(folder_name + L"\\없음.c");
  chosen = missing;
  dlg.Click(IDC_OPEN_FILE);
  // The save above left nothing modified, so the only box is the file error.
  ASSERT_EQ(boxes.size(), 1u);
  const std::wstring message = L"没有找到 " + missing + L"。";
  EXPECT_EQ(boxes[0].text, message);
}

}  // namespace
