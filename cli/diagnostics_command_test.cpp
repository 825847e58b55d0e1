#include "cli/diagnostics_command.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(Run({"--diagnostics", path}), 1);
  EXPECT_EQ(out_, path + ":3:12: error: '{' opened here is never closed\n" + path +
                      ":5:5: note: the indentation suggests the missing '}' belongs here (confidence: high)\n");
  EXPECT_EQ(err_, "");
}

TEST_F(DiagnosticsCommandTest, CleanInputsGiveNothingAndStatusZero) {
  EXPECT_EQ(Run({"--diagnostics", "-"}, "int f(void) { return g(a[1]); }\n"), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(DiagnosticsCommandTest, ChineseMessages) {
  EXPECT_EQ(Run({"--diagnostics", "--lang=zh"}, "f(x]);\n"), 1);
  EXPECT_EQ(out_,
            "<stdin>:1:4: error: 应为 ')' 以闭合 1:2 处的 '('，却遇到 ']'\n"
            "<stdin>:1:2: note: '(' 在此处打开\n");
}

TEST_F(DiagnosticsCommandTest, SarifLogOfEveryFile) {
  const std::string bad = WriteFile("bad.c", kLostBrace);
  const std::string good = WriteFile("good.c", "int a;\n");
  EXPECT_EQ(Run({"--format=sarif", good, bad}), 1);
  EXPECT_EQ(out_.rfind("{\n  \"$schema\"", 0), 0u);
  EXPECT_NE(out_.find("\"version\": \"2.1.0\""), std::string::npos);
  EXPECT_NE(out_.find(std::string("\"version\": \"") + KESTRINE_VERSION + "\""), std::string::npos);
  EXPECT_NE(out_.find("\"ruleId\": \"never-closed\""), std::string::npos);
  EXPECT_NE(out_.find("bad.c\""), std::string::npos);
}

TEST_F(DiagnosticsCommandTest, UnreadableInputGivesStatusTwo) {
  EXPECT_EQ(Run({"--diagnostics", testing::TempDir() + "kestrine_diag_missing.c", "-"}, "x)\n"), 2);
  EXPECT_NE(err_.find("kestrine_diag_missing.c: "), std::string::npos);
  EXPECT_EQ(out_, "<stdin>:1:2: error: unmatched ')'\n");
}

TEST_F(DiagnosticsCommandTest, Options) {
  EXPECT_TRUE(ParseCheckOptions({"--diagnostics"}).options.diagnostics);
  const CheckOptions sarif = ParseCheckOptions({"--format=sarif", "--lang=zh"}).options;
  EXPECT_TRUE(sarif.diagnostics);
  EXPECT_TRUE(sarif.sarif);
  EXPECT_TRUE(sarif.chinese);
  EXPECT_EQ(ParseCheckOptions({"--diagnostics", "--number"}).error,
            "--diagnostics cannot be combined with --number or --strip");
  EXPECT_EQ(ParseCheckOptions({"--format=xml"}).error, "unknown option '--format=xml'");
  EXPECT_EQ(ParseCheckOptions({"--lang=fr"}).error, "unknown option '--lang=fr'");
}

}  // namespace
