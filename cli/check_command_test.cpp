/*
 * Runs the kestrine-check command through the fixture and compares its status, output and error
 * text with what is expected. Run takes the arguments and, where a test needs it, the text of
 * standard input; out_ and err_ then hold what that latest run wrote. Expected reports come from
 * calling RunMatchCheck directly, so these tests pin which text reaches the checker, not the
 * wording of a report.
 */
#include "cli/check_command.h"

#include <gtest/gtest.h>

#include "cli/check_command_fixture.h"
#include "engine/match_check.h"
#include "text/line_numbering.h"
#include "kestrine_version.h"

namespace {

class CheckCommandTest : public CheckCommandFixture {
 protected:
  CheckCommandTest() : CheckCommandFixture("kestrine_check_") {}
};

TEST_F(CheckCommandTest, ReportsTheOpenedFileAsTheWindowWould) {
  const std::string text = "int main()\n{\n  return f(a[0]);\n}\n";
  EXPECT_EQ(Run({"--report", WriteFile("clean.c", text)}), 0);
  EXPECT_EQ(out_, RunMatchCheck(NumberLines(text)));
  EXPECT_EQ(err_, "");
}

TEST_F(CheckCommandTest, AProblemGivesStatusOne) {
  EXPECT_EQ(Run({"--report", WriteFile("open.c", "f(a;\n")}), 1);
  // The file's line feed reaches the checker as CR LF, and the empty line after it still gets a
  // number, hence the bare "2." at the end.
  EXPECT_EQ(out_, RunMatchCheck("1.f(a;\r\n2."));
  EXPECT_EQ(Run({"--report", WriteFile("comment.c", "/* x\n")}), 1);
}

TEST_F(CheckCommandTest, AsIsChecksTheTextUnnumbered) {
  // Numbered, the line feed at offset 0 becomes a counted CR LF.
  EXPECT_EQ(Run({"--as-is"}, "\n)"), 1);
  EXPECT_EQ(out_, RunMatchCheck("\n)"));
  EXPECT_NE(out_, RunMatchCheck(NumberLines("\n)")));
}

TEST_F(CheckCommandTest, Utf8ReportHasNoCarriageReturns) {
  EXPECT_EQ(Run({"--utf8", "-"}, "x"), 0);
  EXPECT_NE(out_.find("检查结果"), std::string::npos);
  EXPECT_EQ(out_.find('\r'), std::string::npos);
}

TEST_F(CheckCommandTest, NumberAndStripPrintTextsAndAlwaysSucceed) {
  EXPECT_EQ(Run({"--number"}, "a(\nb"), 0);
  EXPECT_EQ(out_, "1.a(\r\n2.b");
  EXPECT_EQ(Run({"--strip"}, "1.a(\r\nb\r\n3.c"), 0);
  EXPECT_EQ(out_, "a(\r\nb\r\nc");
  // Text whose first line has no number comes back unchanged, "2." included, while in the case
  // above an unnumbered second line does not keep the later "3." from being removed.
  EXPECT_EQ(Run({"--strip"}, "x\r\n2.y"), 0);
  EXPECT_EQ(out_, "x\r\n2.y");
  // A file with LF line ends is saved with LF line ends.
  EXPECT_EQ(Run({"--strip", "--line-end=lf"}, "1.a(\r\n2.b\r\n3.\r\n"), 0);
  EXPECT_EQ(out_, "a(\nb\n\n");
  EXPECT_EQ(Run({"--strip", "--line-end", "crlf"}, "1.a(\n2.b"), 0);
  EXPECT_EQ(out_, "a(\r\nb");
}

TEST_F(CheckCommandTest, SeveralFilesAreTitled) {
  const std::string a = WriteFile("a.c", "a");
  const std::string b = WriteFile("b.c", "b");
  EXPECT_EQ(Run({"--number", a, b}), 0);
  EXPECT_EQ(out_, "==> " + a + " <==\r\n1.a\r\n==> " + b + " <==\r\n1.b");
}

TEST_F(CheckCommandTest, BinaryInputsAreNotChecked) {
  for (const char* mode : {"--number", "--report", "--diagnostics"}) {
    // The explicit length 5 keeps the NUL inside the string; built from the literal alone, it
    // would end after "ab".
    EXPECT_EQ(Run({mode}, std::string("ab\0cd", 5)), 2) << mode;
    EXPECT_EQ(out_, "") << mode;
    EXPECT_NE(err_.find("binary file (NUL byte at offset 2), not checked"), std::string::npos) << err_;
  }
}

TEST_F(CheckCommandTest, UnreadableInputsAndBadOptionsGiveStatusTwo) {
  const std::string missing = testing::TempDir() + "kestrine_check_missing.c";
  const std::string good = WriteFile("good.c", "f()");
  EXPECT_EQ(Run({"--report", missing, good}), 2);
  EXPECT_NE(err_.find(missing + ": No such file or directory"), std::string::npos) << err_;
  EXPECT_NE(out_.find("==> " + good + " <=="), std::string::npos);  // the readable one is still checked

  EXPECT_EQ(Run({"--bogus"}), 2);
  EXPECT_NE(err_.find("unknown option '--bogus'"), std::string::npos);
  EXPECT_EQ(out_, "");
}

TEST_F(CheckCommandTest, HelpPrintsUsage) {
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_EQ(out_.rfind("Usage: kestrine-check", 0), 0u);
}

TEST_F(CheckCommandTest, VersionPrintsTheBuildsVersion) {
  // The test never creates ignored.c, so status 0 with an empty err_ means the version is printed
  // without complaint about the input.
  EXPECT_EQ(Run({"--version", "ignored.c"}), 0);
  EXPECT_EQ(out_, std::string("kestrine-check ") + KESTRINE_VERSION + "\n");
  EXPECT_EQ(err_, "");
}

}  // namespace
