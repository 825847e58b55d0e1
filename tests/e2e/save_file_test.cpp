// Saving through the real save dialog: the bytes on disk, the ".c" rule, the
// questions before a file is replaced, and a failed save that keeps the file.
#include <windows.h>

#include <set>
#include <string>

#include "tests/e2e/gbk_text.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"
#include "text/line_stripping.h"

namespace {

constexpr char kNumbered[] = "1.int main()\r\n2.{\r\n3.    return 0;\r\n4.}";
constexpr char kStripped[] = "int main()\r\n{\r\n    return 0;\r\n}";

TEST_F(KestrineTest, SaveAddsDotCUnlessTheNameEndsInIt) {
  const struct {
    const wchar_t* typed;
    const wchar_t* written;
  } cases[] = {
      {L"plain", L"plain.c"},
      {L"has.c", L"has.c"},
      {L"upper.C", L"upper.C.c"},
      {L"other.cpp", L"other.cpp.c"},
  };
  OpenEmptyDocument();  // the text below is saved with CR LF line ends
  SetSource(kNumbered);
  std::set<std::wstring> expected_names;
  for (const auto& c : cases) {
    SCOPED_TRACE(GbkForDisplay(GbkPath(c.typed)));
    ASSERT_NE(StartSave(c.typed), nullptr);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(folder_->Read(c.written), kStripped);
    expected_names.insert(c.written);
  }
  expected_names.insert(L"empty document.c");
  EXPECT_EQ(folder_->Names(), expected_names);
  EXPECT_EQ(Source(), kNumbered) << "saving changes the source box";
}

TEST_F(KestrineTest, SaveWritesTheTextWithoutItsPrefixes) {
  const struct {
    const char* shown;
    const char* written;
  } cases[] = {
      {"1.x\r\n2.y", "x\r\ny"},
      {"", ""},
      {"int x;\r\n", "int x;\r\n"},  // no prefix at the start: written as shown
      {"1.a\r\n2.", "a\r\n"},
      {"1.\xc0\xa8\xba\xc5()", "\xc0\xa8\xba\xc5()"},  // GBK bytes pass unchanged
  };
  OpenEmptyDocument();  // saved with CR LF line ends
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::wstring name = L"out" + std::to_wstring(++n) + L".c";
    SetSource(c.shown);
    ASSERT_NE(StartSave(name), nullptr);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(folder_->Read(name), c.written);
    EXPECT_EQ(folder_->Read(name), TextToSave(c.shown));
  }
}

TEST_F(KestrineTest, ReplacingTheChosenFileAsksFirst) {
  folder_->Write(L"keep.c", "old");
  SetSource("1.new");

  // No: the save dialog stays; cancelling it writes nothing.
  HWND file_dialog = StartSave(L"keep.c");
  ASSERT_NE(file_dialog, nullptr);
  MessageBoxView question = WaitForMessageBox(file_dialog);
  ASSERT_NE(question.window, nullptr) << "no question before replacing keep.c";
  EXPECT_TRUE(question.has_yes_no);
  ASSERT_TRUE(AnswerDialog(question.window, IDNO));
  ASSERT_TRUE(IsWindow(file_dialog));
  ASSERT_TRUE(AnswerDialog(file_dialog, IDCANCEL));
  Settle(file_dialog);
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(folder_->Read(L"keep.c"), "old");

  // Yes: the file is replaced.
  file_dialog = StartSave(L"keep.c");
  ASSERT_NE(file_dialog, nullptr);
  question = WaitForMessageBox(file_dialog);
  ASSERT_NE(question.window, nullptr);
  ASSERT_TRUE(AnswerDialog(question.window, IDYES));
  Settle(file_dialog);
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(folder_->Read(L"keep.c"), "new");
}

TEST_F(KestrineTest, ReplacingTheNameWithDotCAddedAsksFirst) {
  folder_->Write(L"x.c", "old");
  SetSource("1.new");

  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDNO ? "No" : "Yes");
    ASSERT_NE(StartSave(L"x"), nullptr);
    const MessageBoxView question = TakeMessageBox(answer);
    ASSERT_NE(question.window, nullptr) << "x.c replaced without a question";
    EXPECT_EQ(question.caption, "kestrine");
    EXPECT_TRUE(question.has_yes_no);
    EXPECT_NE(question.text.find(GbkPath(FullPath(L"x.c"))), std::string::npos)
        << GbkForDisplay(question.text);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    EXPECT_EQ(folder_->Read(L"x.c"), answer == IDNO ? "old" : "new");
  }
  EXPECT_EQ(folder_->Names(), std::set<std::wstring>{L"x.c"});
}

TEST_F(KestrineTest, AFailedSaveKeepsTheOldFile) {
  folder_->Write(L"locked.c", "old");
  // Held open without sharing, the file can be neither replaced nor written.
  const HANDLE held = CreateFileW(folder_->PathOf(L"locked.c").c_str(), GENERIC_READ, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SetSource("1.new");

  const HWND file_dialog = StartSave(L"locked.c");
  const MessageBoxView question = WaitForMessageBox(file_dialog);
  if (question.window != nullptr) {
    AnswerDialog(question.window, IDYES);
    Settle(file_dialog);
  }
  const MessageBoxView error = TakeMessageBox();
  CloseHandle(held);

  EXPECT_EQ(error.caption, "kestrine");
  EXPECT_TRUE(error.has_icon);
  EXPECT_NE(error.text.find("locked.c"), std::string::npos) << GbkForDisplay(error.text);
  EXPECT_EQ(folder_->Read(L"locked.c"), "old");
  EXPECT_EQ(folder_->Names(), std::set<std::wstring>{L"locked.c"}) << "a temporary file was left";
  EXPECT_EQ(Source(), "1.new");
}

}  // namespace
