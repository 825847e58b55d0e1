// Any path and any character: a folder named with Korean, a ligature and an
// emoji; UTF-8 files shown as their text and saved as their bytes; the
// question before characters GBK cannot hold would be lost.
#include <windows.h>

#include <string>

#include "engine/match_check.h"
#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"
#include "text/line_numbering.h"

namespace {

std::wstring SourceText(HWND box) { return ReadText(box).value_or(L"<no answer>"); }

TEST_F(KestrineTest, AFolderNamedWithAnyCharactersOpensChecksSavesAndReopens) {
  const std::wstring sub = L"\uD55C\uAE00\uFB01\U0001F600";  // 한글ﬁ😀
  ASSERT_TRUE(CreateDirectoryW(folder_->PathOf(sub).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  const std::string bytes = "int \xED\x95\x9C = (1; /* \xEF\xAC\x81 \xF0\x9F\x98\x80 */";
  const std::wstring shown = L"1.int \uD55C = (1; /* \uFB01 \U0001F600 */";
  folder_->Write(sub + L"\\\uCF54\uB4DC\U0001F600.c", bytes);
  // The work folder empties only its own files: start without the copy.
  DeleteFileW(folder_->PathOf(sub + L"\\\uC800\uC7A5\U0001F600.c").c_str());

  OpenFile(sub + L"\\\uCF54\uB4DC\U0001F600.c");
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(SourceText(Item(kSourceBox)), shown);

  ASSERT_TRUE(Click(Dialog(), kCheckButton));
  EXPECT_EQ(Report(), RunMatchCheck(NumberLines(bytes)));

  ASSERT_NE(StartSave(sub + L"\\\uC800\uC7A5\U0001F600"), nullptr);  // 저장😀
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(folder_->Read(sub + L"\\\uC800\uC7A5\U0001F600.c").value_or("<missing>"), bytes);

  OpenFile(sub + L"\\\uC800\uC7A5\U0001F600.c");
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(SourceText(Item(kSourceBox)), shown);
  EndWithUtf8Document();
}

TEST_F(KestrineTest, AUtf8FileWithChineseCommentsShowsAsTextAndSavesAsItsBytes) {
  const struct {
    const wchar_t* copy;
    std::string bytes;
    std::wstring shown;
  } cases[] = {
      {L"copy1.c", "/* \xE4\xB8\xAD\xE6\x96\x87\xE6\xB3\xA8\xE9\x87\x8A */ int \xE5\x80\xBC{ }",
       L"1./* \u4E2D\u6587\u6CE8\u91CA */ int \u503C{ }"},
      {L"copy2.c", "\xEF\xBB\xBF// \xE6\xB3\xA8\xE9\x87\x8A{", L"1.// \u6CE8\u91CA{"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToGbk(c.copy));
    folder_->Write(L"utf8.c", c.bytes);
    OpenFile(L"utf8.c");
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(SourceText(Item(kSourceBox)), c.shown);
    ASSERT_NE(StartSave(c.copy), nullptr);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(folder_->Read(c.copy).value_or("<missing>"), c.bytes);
  }
  EndWithUtf8Document();
}

TEST_F(KestrineTest, CharactersGbkCannotHoldAreAskedAboutAndTheAnswerDecides) {
  const std::wstring text = L"1.int a;\r\n2.// \uD55C \U0001F600 \uFB01";
  const struct {
    int answer;
    const char* written;
  } cases[] = {
      {IDCANCEL, "<missing>"},
      {IDNO, "int a;\r\n// ? ? ?"},
      {IDYES, "int a;\r\n// \xED\x95\x9C \xF0\x9F\x98\x80 \xEF\xAC\x81"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each save starts from a GBK document: a fresh one from the open dialog.
    folder_->Write(L"empty.c", "");
    OpenFile(L"empty.c");
    ASSERT_TRUE(WriteText(Item(kSourceBox), text));
    const std::wstring name = L"q" + std::to_wstring(++n) + L".c";
    ASSERT_NE(StartSave(name), nullptr);
    const MessageBoxView question = WaitForMessageBox(Dialog());
    ASSERT_NE(question.window, nullptr) << "no question before the characters are lost";
    EXPECT_EQ(question.text, expected::UnencodableQuestion(3, 2));
    EXPECT_EQ(question.caption, "kestrine");
    ASSERT_TRUE(AnswerDialog(question.window, c.answer));
    ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(folder_->Read(name).value_or("<missing>"), c.written);
    EXPECT_EQ(SourceText(Item(kSourceBox)), text);
  }
  EndWithUtf8Document();
}

}  // namespace
