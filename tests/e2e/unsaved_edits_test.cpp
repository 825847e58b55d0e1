// No edit lost: closing the window (Esc, the close box) and opening another
// file first ask about edits typed into the source box, and the answer
// decides: Yes saves (then goes on), No goes on, Cancel keeps the window.
#include <windows.h>

#include <string>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/text_wait.h"

namespace {

enum class CloseBy { kEscape, kCloseBox };

struct CloseCase {
  const char* name;
  CloseBy by;
  int answer;
};

const CloseCase kCloseCases[] = {
    {"EscapeYes", CloseBy::kEscape, IDYES},     {"EscapeNo", CloseBy::kEscape, IDNO},
    {"EscapeCancel", CloseBy::kEscape, IDCANCEL}, {"CloseBoxYes", CloseBy::kCloseBox, IDYES},
    {"CloseBoxNo", CloseBy::kCloseBox, IDNO},   {"CloseBoxCancel", CloseBy::kCloseBox, IDCANCEL},
};

constexpr wchar_t kTyped[] = L"int typed;";

class UnsavedEditsTest : public KestrineTest {
 protected:
  // A fresh program with `kTyped` typed into its source box.
  void TypeIntoAFreshProgram() {
    Restart();
    const HWND source = Item(kSourceBox);
    ASSERT_TRUE(FocusControl(Dialog(), source));
    TypeChars(source, kTyped);
    // Posted characters come after sent messages: wait for the last.
    ASSERT_TRUE(TextArrives(app_, kSourceBox, ToGbk(kTyped)));
  }

  // Expects the question and answers it (the program may end on it).
  void AnswerTheQuestion(int answer) {
    const MessageBoxView question = WaitForMessageBox(Dialog());
    ASSERT_NE(question.window, nullptr) << "no question about the unsaved edits";
    EXPECT_EQ(question.text, expected::kSaveChangesQuestion);
    EXPECT_EQ(question.caption, "kestrine");
    EXPECT_TRUE(question.has_yes_no);
    ASSERT_TRUE(AnswerDialog(question.window, answer));
  }

  // Chooses `name` in the save dialog that Yes brings up.
  void SaveAs(std::wstring_view name) {
    const HWND save_dialog = WaitForFileDialog(Dialog());
    ASSERT_NE(save_dialog, nullptr) << "Yes brought no save dialog";
    ASSERT_TRUE(ChooseFileName(save_dialog, FullPath(name)));
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(save_dialog); }));
  }
};

class UnsavedEditsCloseTest : public UnsavedEditsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedEditsCloseTest, AsksBeforeClosingAndTheAnswerDecides) {
  const CloseCase& c = GetParam();
  TypeIntoAFreshProgram();
  if (HasFatalFailure()) return;
  if (c.by == CloseBy::kEscape) {
    PostKey(Item(kSourceBox), VK_ESCAPE);
  } else {
    ASSERT_TRUE(PostMessageW(Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0));
  }
  AnswerTheQuestion(c.answer);
  if (c.answer == IDYES) SaveAs(L"saved.c");
  if (c.answer == IDCANCEL) {
    ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
    EXPECT_TRUE(app_.Running());
    EXPECT_EQ(ReadText(Item(kSourceBox)), std::wstring(kTyped));
    EXPECT_TRUE(IsWindowEnabled(Dialog()));
  } else {
    EXPECT_TRUE(app_.WaitForExit()) << app_.State();
  }
  EXPECT_EQ(folder_->Read(L"saved.c").value_or("<missing>"), c.answer == IDYES ? "int typed;" : "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedEditsCloseTest, ::testing::ValuesIn(kCloseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedEditsTest, OpeningAnotherFileAsksBeforeTheOpenDialog) {
  folder_->Write(L"other.c", "other");
  for (const int answer : {IDCANCEL, IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    DeleteFileW(folder_->PathOf(L"saved.c").c_str());
    TypeIntoAFreshProgram();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(PostClick(Dialog(), kOpenButton));
    AnswerTheQuestion(answer);
    if (answer == IDCANCEL) {
      ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
      EXPECT_EQ(WaitForFileDialog(Dialog(), 1s), nullptr) << "the open dialog came after Cancel";
      EXPECT_EQ(ReadText(Item(kSourceBox)), std::wstring(kTyped));
      continue;
    }
    if (answer == IDYES) SaveAs(L"saved.c");
    const HWND open_dialog = WaitForFileDialog(Dialog());
    ASSERT_NE(open_dialog, nullptr) << "no open dialog after the answer";
    // The open dialog comes once the save is over.
    EXPECT_EQ(folder_->Read(L"saved.c").value_or("<missing>"), answer == IDYES ? "int typed;" : "<missing>");
    ASSERT_TRUE(ChooseFileName(open_dialog, FullPath(L"other.c")));
    Settle(open_dialog);
    EXPECT_EQ(Source(), "1.other");
  }
}

TEST_F(UnsavedEditsTest, AnUnchangedBoxClosesWithoutAQuestion) {
  Restart();
  folder_->Write(L"shown.c", "int shown;");
  OpenFile(L"shown.c");
  EXPECT_FALSE(HasMessageBox(Dialog()));
  ASSERT_TRUE(PostMessageW(Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0));
  EXPECT_TRUE(app_.WaitForExit()) << app_.State();
}

}  // namespace
