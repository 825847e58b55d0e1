// The main dialog's open and save of whole files: line ends kept in the
// document's style, files of any size up to the bound, and the text that
// ends at a NUL byte (the warning on open, the question before a save over
// that file drops the rest).
#include <gtest/gtest.h>

#include <string>

#include "text/line_numbering.h"
#include "text/source_file.h"
#include "ui/checker_dlg_fixture.h"
#include "ui/resource.h"

namespace {

TEST_F(CheckerDlgTest, AFileOpenedAndSavedUneditedComesBackInItsLineEndStyle) {
  const struct {
    const char* what;
    std::string bytes;
    std::string saved;
    LineEnd style;
  } cases[] = {
      {"CR LF", "int main()\r\n{\r\n}\r\n", "int main()\r\n{\r\n}\r\n", LineEnd::kCrLf},
      {"LF", "int main()\n{\n}\n", "int main()\n{\n}\n", LineEnd::kLf},
      {"mixed, mostly LF", "a\nb\r\nc\n", "a\nb\nc\n", LineEnd::kLf},
      {"mixed, a tie", "a\nb\r\n", "a\r\nb\r\n", LineEnd::kCrLf},
      {"lone CRs", "a\rb\r\r\nc\r", "a\rb\r\r\nc\r", LineEnd::kCrLf},
      {"no line end", "x", "x", LineEnd::kCrLf},
      {"a first byte that is a line feed", "\nx\n", "\nx\n", LineEnd::kLf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("in.c", c.bytes);
    chosen = folder.Path("in.c");
    dlg.Click(IDC_OPEN_FILE);
    EXPECT_EQ(dlg.GetEncoding().line_end, c.style);
    // One CR LF per line break, whatever the file's style.
    EXPECT_TRUE(dlg.Text(IDC_SOURCE_EDIT) == NumberLines(c.bytes));
    chosen = folder.Path("out.c");
    dlg.Click(IDC_SAVE_FILE);
    EXPECT_TRUE(folder.Read("out.c") == c.saved);
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(CheckerDlgTest, TypedLinesAreSavedInTheDocumentsStyle) {
  folder.Write("in.c", "a\nb\n");
  chosen = folder.Path("in.c");
  dlg.Click(IDC_OPEN_FILE);
  dlg.SetText(IDC_SOURCE_EDIT, "1.a\r\n2.b\r\n3.c\r\nd");
  chosen = folder.Path("out.c");
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_EQ(folder.Read("out.c"), "a\nb\nc\nd");
}

TEST_F(CheckerDlgTest, AFileAboveTheBoundIsNotOpenedAndTheBoxKeepsItsText) {
  dlg.Show("1.kept");
  {
    CFile file(folder.Path("huge.c"), CFile::modeCreate | CFile::modeWrite);
    file.SetLength(kMaxSourceBytes + 1);
    file.Close();
  }
  chosen = folder.Path("huge.c");
  dlg.Click(IDC_OPEN_FILE);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, folder.Path("huge.c") + " 有 67108865 个字节，超过了能打开的上限 67108864 个字节，没有打开。");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONSTOP));
  EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.kept");
  EXPECT_FALSE(dlg.Modified());
}

TEST_F(CheckerDlgTest, ATextEndingAtANulWarnsAndASaveOverItsFileAsksFirst) {
  const std::string content("ab\0cd", 5);
  folder.Write("cut.c", content);
  chosen = folder.Path("cut.c");
  dlg.Click(IDC_OPEN_FILE);
  EXPECT_EQ(dlg.Text(IDC_SOURCE_EDIT), "1.ab");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, folder.Path("cut.c") +
                               " 只显示了前 2 个字节(文件共有 5 个字节)。\r\n"
                               "第一个 NUL 字节之后的内容没有显示:另存到同一个文件会丢失它们。");
  EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));

  // Elsewhere: no question.
  boxes.clear();
  chosen = folder.Path("other.c");
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(folder.Read("other.c"), "ab");

  // Over the file, named in another case: asked, No by default.
  for (const int reply : {IDNO, IDYES}) {
    boxes.clear();
    answer = reply;
    chosen = folder.Path("CUT.c");
    dlg.Click(IDC_SAVE_FILE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, folder.Path("cut.c") + " 中第一个 NUL 字节起的 3 个字节没有显示，保存会丢失它们。\r\n要保存吗?");
    EXPECT_EQ(boxes[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2));
    EXPECT_EQ(folder.Read("cut.c"), reply == IDNO ? content : "ab");
  }
  // Once saved, the file holds the text: no more question.
  boxes.clear();
  dlg.Click(IDC_SAVE_FILE);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
