/*
 * Runs the command through the fixture's Run, with arguments and, in many cases, text for standard
 * input, then compares the exit status and what went to out_ and err_. Each test fixes one side of
 * the behaviour: the wording and places of the text lines, the other formats, the limit on
 * problems, or an input that cannot be read.
 */
#include "cli/diagnostics_command.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cli/check_command_fixture.h"
#include "kestrine_version.h"

namespace {

class DiagnosticsCommandTest : public CheckCommandFixture {
 protected:
  DiagnosticsCommandTest() : CheckCommandFixture("kestrine_diag_") {}
};

const char kLostBrace[] =
    "int main(void) {\n"
    "    int x = 0;\n"
    "    if (x) {\n"
    "        x++;\n"
    "    return x;\n"
    "}\n";

TEST_F(DiagnosticsCommandTest, CompilerStyleLinesAndStatusOne) {
  const std::string path = WriteFile("lost.c", kLostBrace);
  EXPECT_EQ(Run({"--diagnostics", "--no-source", path}), 1);
  EXPECT_EQ(out_, path + ":5:5: error: missing '}' ('{' at 3:12 is never closed)\n" + path +
                      ":3:12: note: '{' opened here; the missing '}' is placed by the indentation (confidence: "
                      "high)\n");
  EXPECT_EQ(err_, "");
}

TEST_F(DiagnosticsCommandTest, CleanInputsGiveNothingAndStatusZero) {
  EXPECT_EQ(Run({"--diagnostics", "-"}, "int f(void) { return g(a[1]); }\n"), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(DiagnosticsCommandTest, ChineseMessages) {
  // The ')' that follows the wrong ']' gets no report of its own: one error and its note are all
  // that is expected.
  EXPECT_EQ(Run({"--lang=zh", "--no-source"}, "f(x]);\n"), 1);
  EXPECT_EQ(out_,
            "<stdin>:1:4: error: 应为 ')' 以闭合 1:2 处的 '('，却遇到 ']'\n"
            "<stdin>:1:2: note: '(' 在此处打开\n");
}

TEST_F(DiagnosticsCommandTest, SarifLogOfEveryFile) {
  const std::string bad = WriteFile("bad.c", kLostBrace);
  const std::string good = WriteFile("good.c", "int a;\n");
  EXPECT_EQ(Run({"--format=sarif", good, bad}), 1);
  // A search with rfind from position 0 can match only at the very start, so this also shows that
  // nothing precedes the log.
  EXPECT_EQ(out_.rfind("{\n  \"$schema\"", 0), 0u);
  EXPECT_NE(out_.find("\"version\": \"2.1.0\""), std::string::npos);
  EXPECT_NE(out_.find(std::string("\"version\": \"") + KESTRINE_VERSION + "\""), std::string::npos);
  EXPECT_NE(out_.find("\"ruleId\": \"never-closed\""), std::string::npos);
  EXPECT_NE(out_.find("bad.c\""), std::string::npos);
}

TEST_F(DiagnosticsCommandTest, UnreadableInputGivesStatusTwo) {
  // The missing file does not end the run: standard input is still checked, but its problem alone
  // would have given 1.
  EXPECT_EQ(Run({"--no-source", testing::TempDir() + "kestrine_diag_missing.c", "-"}, "x)\n"), 2);
  EXPECT_NE(err_.find("kestrine_diag_missing.c: "), std::string::npos);
  EXPECT_EQ(out_, "<stdin>:1:2: error: unmatched ')'\n");
}

TEST_F(DiagnosticsCommandTest, MaxErrorsLeavesTheRestOutAndSaysHowMany) {
  const std::string opens(7, '(');
  // Seven problems with a limit of 2 leave 5 to be counted in the last line.
  EXPECT_EQ(Run({"--no-source", "--max-errors", "2"}, opens), 1);
  EXPECT_EQ(out_,
            "<stdin>:1:1: error: '(' opened here is never closed\n"
            "<stdin>:1:2: error: '(' opened here is never closed\n"
            "kestrine-check: <stdin>: 5 more problems not shown (--max-errors=2)\n");
  // A limit of 0 shows them all, with no closing line.
  EXPECT_EQ(Run({"--no-source", "--max-errors=0"}, std::string(150, '(')), 1);
  EXPECT_EQ(std::count(out_.begin(), out_.end(), '\n'), 150);
  EXPECT_EQ(Run({"--no-source"}, std::string(150, '(')), 1);  // 100 by default
  // 100 problems and the line about the other 50.
  EXPECT_EQ(std::count(out_.begin(), out_.end(), '\n'), 101);
  EXPECT_NE(out_.find("<stdin>: 50 more problems not shown (--max-errors=100)"), std::string::npos);
}

TEST_F(DiagnosticsCommandTest, GithubAnnotationsAndDisplayColumns) {
  // The tab fills display columns 1 to 8 and x stands in 9, so the ')' is in column 10; endColumn
  // is the column after it.
  EXPECT_EQ(Run({"--format", "github", "--column-unit", "display"}, "\tx);\n"), 1);
  EXPECT_EQ(out_, "::error file=<stdin>,line=1,col=10,endColumn=11,title=kestrine-check::unmatched ')'\n");
  EXPECT_EQ(Run({"--format=github", "--max-errors=1"}, "))"), 1);
  EXPECT_EQ(out_,
            "::error file=<stdin>,line=1,col=1,endColumn=2,title=kestrine-check::unmatched ')'\n"
            "::warning file=<stdin>,title=kestrine-check::<stdin>: 1 more problem not shown (--max-errors=1)\n");
}

TEST_F(DiagnosticsCommandTest, SarifRecordsUnreadInputs) {
  const std::string missing = testing::TempDir() + "kestrine_diag_gone.c";
  // Both inputs must leave their mark in one log: the missing file as a notification, the text
  // from standard input as a result.
  EXPECT_EQ(Run({"--format=sarif", missing, "-"}, "x)"), 2);
  EXPECT_NE(out_.find("\"executionSuccessful\": false"), std::string::npos) << out_;
  EXPECT_NE(out_.find("\"level\": \"error\", \"message\": {\"text\": \""), std::string::npos);
  EXPECT_NE(out_.find("kestrine_diag_gone.c: "), std::string::npos);  // the name as JSON writes it
  EXPECT_NE(out_.find("\"ruleId\": \"unmatched-closer\""), std::string::npos);
  EXPECT_NE(err_.find(missing + ": "), std::string::npos);
}

}  // namespace
