#include "tests/e2e/kestrine_fixture.h"

#include "tests/e2e/e2e_settings.h"
#include "tests/e2e/expected_texts.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/remote_controls.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/screen_capture.h"

namespace {

// A folder name for the running test: "Suite.Name", with the separators of
// parameterised tests made safe for a file name.
std::wstring TestFolderName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::wstring name;
  for (char c : std::string(info->test_suite_name()) + "." + info->name()) {
    name += (c == '/' || c == '\\' || c == ':') ? L'_' : static_cast<wchar_t>(c);
  }
  return name;
}

}  // namespace

std::string GbkPath(std::wstring_view path) { return ToGbk(path); }

KestrineProcess& KestrineTest::SharedProcess() {
  static KestrineProcess process;
  return process;
}

bool KestrineTest::ReadyForReuse() const {
  return app_.Running() && app_.Exe() == Settings().kestrine && IsWindowEnabled(Dialog()) &&
         !IsIconic(Dialog()) && OwnedDialogs(Dialog()).empty();
}

void KestrineTest::SetUp() {
  folder_ = std::make_unique<WorkFolder>(TestFolderName());
  if (!ReadyForReuse()) {
    ASSERT_TRUE(app_.Start(Settings().kestrine, Settings().artifacts)) << app_.Error();
  }
  SetSource("");
  SetReport("");
}

void KestrineTest::Launch(const std::wstring& exe, const std::wstring& arguments) {
  ASSERT_TRUE(app_.Start(exe, folder_->Path(), arguments)) << app_.Error();
}

void KestrineTest::Restart() {
  app_.Kill();
  ASSERT_TRUE(app_.Start(Settings().kestrine, Settings().artifacts)) << app_.Error();
}

void KestrineTest::TearDown() {
  if (HasFailure()) {
    CaptureWindow(GetDesktopWindow(), Settings().artifacts + L"\\" + TestFolderName() + L".bmp");
    app_.Kill();
  }
}

std::string KestrineTest::Source() const { return ReadGbk(Item(kSourceBox)); }
std::string KestrineTest::Report() const { return ReadGbk(Item(kReportBox)); }
bool KestrineTest::StatusPartsReadable() const { return CanReachProcessMemory(Dialog()); }

std::wstring KestrineTest::Status(int part) const {
  return StatusBarText(Item(kStatusBar), part).value_or(L"<unreadable>");
}

::testing::AssertionResult KestrineTest::StatusArrives(int part, const std::wstring& expected) const {
  const auto started = std::chrono::steady_clock::now();
  std::wstring last;
  WaitFor([&] {
    last = Status(part);
    return last == expected || !app_.Running();
  });
  if (last == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "after " << SecondsText(std::chrono::steady_clock::now() - started)
                                       << ", part " << part << " of the status bar reads \""
                                       << GbkForDisplay(ToGbk(last)) << "\"; " << app_.State();
}
void KestrineTest::SetSource(std::string_view gbk) { ASSERT_TRUE(WriteGbk(Item(kSourceBox), gbk)); }
void KestrineTest::SetReport(std::string_view gbk) { ASSERT_TRUE(WriteGbk(Item(kReportBox), gbk)); }

std::wstring KestrineTest::FullPath(std::wstring_view name) const {
  const bool full = name.find(L':') != std::wstring_view::npos || name.substr(0, 1) == L"\\";
  return full ? std::wstring(name) : folder_->PathOf(name);
}

HWND KestrineTest::ClickOpen() {
  if (!PostClick(Dialog(), kOpenButton)) return nullptr;
  return OpenDialogAfterQuestion();
}

HWND KestrineTest::OpenDialogAfterQuestion() { return OpenDialogAfterSaveQuestion(Dialog()); }

void KestrineTest::OpenFile(std::wstring_view name) {
  const HWND file_dialog = ClickOpen();
  ASSERT_NE(file_dialog, nullptr) << "no open dialog came up";
  ASSERT_TRUE(ChooseFileName(file_dialog, FullPath(name)));
  Settle(file_dialog);
}

void KestrineTest::OpenEmptyDocument() {
  folder_->Write(L"empty document.c", "");
  OpenFile(L"empty document.c");
}

void KestrineTest::CancelOpen() {
  const HWND file_dialog = ClickOpen();
  ASSERT_NE(file_dialog, nullptr) << "no open dialog came up";
  ASSERT_TRUE(AnswerDialog(file_dialog, IDCANCEL));
  Settle(file_dialog);
}

HWND KestrineTest::StartSave(std::wstring_view name) {
  if (!PostClick(Dialog(), kSaveButton)) return nullptr;
  const HWND file_dialog = WaitForFileDialog(Dialog());
  if (file_dialog == nullptr || !ChooseFileName(file_dialog, FullPath(name))) return nullptr;
  Settle(file_dialog);
  return file_dialog;
}

void KestrineTest::Settle(HWND file_dialog) {
  const bool settled =
      WaitFor([&] { return !IsWindow(file_dialog) || HasMessageBox(file_dialog); });
  ASSERT_TRUE(settled) << "the file dialog neither closed nor asked a question; " << app_.State();
  // Answered only once the program pumps messages again: the command is over
  // or it shows a message box.
  ASSERT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value()) << app_.State();
}

MessageBoxView KestrineTest::TakeMessageBox(int answer) {
  MessageBoxView box = WaitForMessageBox(Dialog());
  EXPECT_NE(box.window, nullptr) << "no message box came up; " << app_.State();
  if (box.window != nullptr) {
    EXPECT_FALSE(IsWindowEnabled(Dialog())) << "the message box is not modal to the dialog";
    EXPECT_TRUE(AnswerDialog(box.window, answer));
    EXPECT_TRUE(SendBounded(Dialog(), WM_NULL, 0, 0).has_value());
  }
  return box;
}

void KestrineTest::ExpectFileErrorBox(std::string_view text, std::string_view caption) {
  const MessageBoxView box = TakeMessageBox();
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.caption, caption);
  EXPECT_EQ(GbkForDisplay(box.text), GbkForDisplay(text));
  EXPECT_EQ(box.text, text);
  EXPECT_TRUE(box.has_icon) << "a file error shows the stop icon";
  EXPECT_TRUE(box.has_ok);
  EXPECT_FALSE(box.has_yes_no);
}
