// Opening files through the real open dialog: the numbered text, a file
// larger than the old limit of 100000 bytes shown whole, the NUL end and the
// warning about a shortened text.
#include <string>

#include "engine/source_text.h"
#include "tests/e2e/gbk_text.h"
#include "tests/e2e/kestrine_fixture.h"
#include "tests/e2e/sample_files.h"
#include "text/line_numbering.h"

namespace {

struct OpenCase {
  const char* name;
  std::string bytes;
  size_t shown;  // bytes before the first NUL
};

std::string WithNul(const std::string& before, const std::string& after) { return before + '\0' + after; }

const OpenCase kOpenCases[] = {
    {"Sample", SampleCProgram(), SampleCProgram().size()},
    {"Empty", "", 0},
    {"CrLfLines", "int a;\r\nint b;\r\n", 16},
    {"Over100000", GeneratedCFile(300000), 300000},
    {"NulInside", WithNul("int x = 1;", "int y = (2;\n"), 10},
};

class OpenFileTest : public KestrineTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFileTest, ShowsNumberedTextAndLeavesReport) {
  const OpenCase& c = GetParam();
  folder_->Write(L"input.c", c.bytes);
  SetReport("1.report");

  OpenFile(L"input.c");

  if (c.shown < c.bytes.size()) {
    // Shortened: the program says how much it shows of how much.
    const MessageBoxView box = TakeMessageBox();
    EXPECT_EQ(box.caption, "kestrine");
    EXPECT_TRUE(box.has_icon);
    EXPECT_NE(box.text.find(std::to_string(c.shown)), std::string::npos) << GbkForDisplay(box.text);
    EXPECT_NE(box.text.find(std::to_string(c.bytes.size())), std::string::npos)
        << GbkForDisplay(box.text);
  } else {
    EXPECT_FALSE(HasMessageBox(Dialog()));
  }
  const std::string expected = NumberLines(TextBeforeNul(c.bytes));
  const std::string shown = Source();
  EXPECT_EQ(shown.size(), expected.size());
  EXPECT_TRUE(shown == expected) << "the source box differs from the numbered file";
  EXPECT_EQ(Report(), "1.report");
}

INSTANTIATE_TEST_SUITE_P(Files, OpenFileTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KestrineTest, OpensAFileWithAChineseName) {
  const std::wstring name = L"\u62ec\u53f7.c";  // 括号.c
  folder_->Write(name, SampleCProgram());
  OpenFile(name);
  EXPECT_FALSE(HasMessageBox(Dialog()));
  EXPECT_EQ(Source(), NumberLines(SampleCProgram()));
}

}  // namespace
