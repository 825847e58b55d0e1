// The base of the end-to-end tests: each test gets a fresh work folder and a
// running program with both boxes empty. One program serves the tests in
// turn (starting a Windows program is the slowest step of a test under
// Wine): it is started again only when a test ended it, ran another
// executable, failed, or left a window open. The helpers act as a user
// would: click, choose a file in the real file dialogs, read the boxes back
// as code page 936 bytes.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "tests/e2e/dialog_reader.h"
#include "tests/e2e/kestrine_process.h"
#include "tests/e2e/work_folder.h"

class KestrineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts `exe` instead of the built program, for this test only, with
  // `arguments` on its command line.
  void Launch(const std::wstring& exe, const std::wstring& arguments = L"");
  // Starts the built program afresh: its source box unchanged since the
  // start, so closing it asks nothing.
  void Restart();
  // Ends the program at the end of a test that left its document UTF-8, so
  // that the next test starts with a GBK document, as a fresh program has.
  void EndWithUtf8Document() { app_.Kill(); }

  HWND Dialog() const { return app_.Dialog(); }
  HWND Item(int id) const { return app_.Item(id); }
  std::string Source() const;
  std::string Report() const;
  // Part `part` of the status bar (0 diagnosis, 1 caret, 2 encoding, 3 line
  // end style, 4 file name); parts after the first only where
  // CanReachProcessMemory.
  std::wstring Status(int part) const;
  // Waits until part `part` of the status bar reads `expected`; on giving
  // up, says what it read, after how long, and what the program was doing.
  ::testing::AssertionResult StatusArrives(int part, const std::wstring& expected) const;
  // Skips the test's checks of the later status bar parts where they
  // cannot be read: true when they can.
  bool StatusPartsReadable() const;
  void SetSource(std::string_view gbk);
  void SetReport(std::string_view gbk);

  // Clicks open and chooses `path` (a full path, or a name in the work
  // folder) in the open dialog; returns when the command has ended or shows
  // a message box. When the program first asks about unsaved edits (a text
  // the test put into the source box), the answer is No.
  void OpenFile(std::wstring_view name);
  // Opens an empty file, so that the document is what a fresh program has
  // (GBK, CR LF line ends), whatever an earlier test opened in it.
  void OpenEmptyDocument();
  // Clicks open (answering No to a question about unsaved edits) and
  // cancels the open dialog.
  void CancelOpen();
  // Clicks open, answers No if the program asks about unsaved edits, and
  // returns the open dialog (null when none came).
  HWND ClickOpen();
  // After open was asked for (by a click, a key): answers No if the program
  // asks about unsaved edits, and returns the open dialog (null when none
  // came).
  HWND OpenDialogAfterQuestion();
  // Clicks save and types `name` into the save dialog; returns the dialog
  // (it may still be open when it asks about replacing a file).
  HWND StartSave(std::wstring_view name);
  // Waits until the file dialog `file_dialog` is gone and the program is
  // back in a message loop (its own, or a message box's).
  void Settle(HWND file_dialog);

  // Expects a message box owned by the dialog and closes it with `answer`.
  MessageBoxView TakeMessageBox(int answer = IDOK);
  // Expects a file-error box: stop icon, OK only, the program's name as
  // caption and the given text; closes it.
  void ExpectFileErrorBox(std::string_view text, std::string_view caption = "kestrine");

  std::wstring FullPath(std::wstring_view name) const;

  std::unique_ptr<WorkFolder> folder_;
  KestrineProcess& app_ = SharedProcess();

 private:
  static KestrineProcess& SharedProcess();
  // Whether the program can serve the next test as it is.
  bool ReadyForReuse() const;
};

// The bytes of a path or name as the program shows them.
std::string GbkPath(std::wstring_view path);
