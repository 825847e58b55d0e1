// Whole files through the real window: a CR LF file and an LF file opened,
// checked and saved back byte for byte; a 1 MB file opened whole, checked and
// saved back; the question before a save over a file whose text ended at a
// NUL drops the rest.
#include <string>

#include "engine/match_check.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/remote_window.h"
#include "tests/e2e/sample_files.h"
#include "text/line_numbering.h"

namespace {

class WholeFileTest : public KestrineTest {
 protected:
  // Opens `bytes` as a file, checks it (the report must be the one of its
  // numbered text) and saves it under another name, which must hold `bytes`
  // again. `read_source`: whether the source box is small enough to be read
  // from another process.
  void OpenCheckSave(const std::string& bytes, bool read_source) {
    folder_->Write(L"in.c", bytes);
    OpenFile(L"in.c");
    ASSERT_FALSE(HasMessageBox(Dialog()));
    const std::string numbered = NumberLines(bytes);
    if (read_source) {
      EXPECT_TRUE(Source() == numbered) << "the source box differs from the numbered file";
    }
    ASSERT_TRUE(Click(Dialog(), kCheckButton));
    EXPECT_EQ(Report(), RunMatchCheck(numbered));
    ASSERT_NE(StartSave(L"saved.c"), nullptr);
    EXPECT_FALSE(HasMessageBox(Dialog()));
    const auto saved = folder_->Read(L"saved.c");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->size(), bytes.size());
    EXPECT_TRUE(*saved == bytes) << "the saved file differs from the opened one";
  }
};

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST_F(WholeFileTest, ACrLfFileComesBackByteForByte) { OpenCheckSave(WithCrLf(SampleCProgram()), true); }

TEST_F(WholeFileTest, AnLfFileComesBackByteForByte) { OpenCheckSave(SampleCProgram(), true); }

TEST_F(WholeFileTest, AMegabyteFileOpensWholeAndComesBack) {
  // Too large a box to read from another process: the saved file shows it.
  OpenCheckSave(GeneratedCFile(1000000), false);
}

TEST_F(WholeFileTest, ASaveOverAFileWhoseTextEndedAtANulAsksFirst) {
  const std::string content = std::string("int a;\n", 7) + '\0' + "int b;\n";
  folder_->Write(L"ends.c", content);
  OpenFile(L"ends.c");
  const MessageBoxView warning = TakeMessageBox();
  EXPECT_NE(warning.text.find('7'), std::string::npos) << GbkForDisplay(warning.text);

  for (const int answer : {IDNO, IDYES}) {
    const HWND file_dialog = StartSave(L"ends.c");
    ASSERT_NE(file_dialog, nullptr);
    // The save dialog asks about replacing the file first.
    const MessageBoxView replace = WaitForMessageBox(file_dialog);
    ASSERT_NE(replace.window, nullptr);
    ASSERT_TRUE(AnswerDialog(replace.window, IDYES));
    Settle(file_dialog);
    const MessageBoxView question = TakeMessageBox(answer);
    EXPECT_TRUE(question.has_yes_no);
    EXPECT_NE(question.text.find(" 8 "), std::string::npos) << GbkForDisplay(question.text);  // NUL and 7 bytes
    EXPECT_EQ(folder_->Read(L"ends.c"), answer == IDNO ? content : "int a;\n");
  }
}

}  // namespace
