// --max-errors counts each file's problems on its own, as gcc counts each
// translation unit's: every format shows at most N problems of a file and
// says, right after each file that had more, how many of its own it left out.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "cli/check_command_fixture.h"
#include "diagnostics/formats/github_format.h"

namespace {

// Runs the command on four small files whose problem counts are known and compares what it prints
// with text built here from the same counts. The order of files_ is both the order of the
// arguments and the order the output must have.
class MaxErrorsTest : public CheckCommandFixture {
 protected:
  MaxErrorsTest() : CheckCommandFixture("kestrine_max_") {}

  void SetUp() override {
    // 3, 1, 0 and 5 problems.
    files_ = {WriteFile("a.c", "(((\n"), WriteFile("b.c", "x)\n"), WriteFile("c.c", "int c;\n"),
              WriteFile("d.c", "(((((\n")};
  }

  // The files follow the options, so each case lists only its options.
  int RunOnFiles(std::vector<std::string> args) {
    args.insert(args.end(), files_.begin(), files_.end());
    return Run(args);
  }

  // What --no-source prints for the files when each shows at most `max`
  // problems (0: all).
  std::string Expected(std::size_t max) const {
    // c.c, files_[2], adds nothing because it balances. b.c needs no Omitted call: its single
    // problem fits every limit from 1 up, and 0 means all.
    std::string text;
    for (std::size_t i = 0; i < 3; ++i) text += Problem(files_[0], i, max);
    text += Omitted(files_[0], 3, max);
    // The ')' stands after the x, hence column 2; this line replaces the default wording of
    // Problem.
    text += Problem(files_[1], 0, max, files_[1] + ":1:2: error: unmatched ')'\n");
    for (std::size_t i = 0; i < 5; ++i) text += Problem(files_[3], i, max);
    text += Omitted(files_[3], 5, max);
    return text;
  }

  static std::string Problem(const std::string& file, std::size_t i, std::size_t max, std::string line = "") {
    if (max != 0 && i >= max) return "";
    if (line.empty()) line = file + ":1:" + std::to_string(i + 1) + ": error: '(' opened here is never closed\n";
    return line;
  }

  // For max 2, 3 problems give "1 more problem" and 5 give "3 more problems"; exactly max problems
  // give no line.
  static std::string Omitted(const std::string& file, std::size_t problems, std::size_t max) {
    if (max == 0 || problems <= max) return "";
    const std::size_t left = problems - max;
    return "kestrine-check: " + file + ": " + std::to_string(left) + (left == 1 ? " more problem" : " more problems") +
           " not shown (--max-errors=" + std::to_string(max) + ")\n";
  }

  std::vector<std::string> files_;
};

TEST_F(MaxErrorsTest, EachFileShowsItsOwnFirstProblemsAndSaysHowManyItLeftOut) {
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::size_t max;  // what each file shows at most
  } cases[] = {
      {"two a file: a.c and d.c are cut, b.c is under the limit", {"--max-errors=2"}, 2},
      {"one a file, four files at once", {"--max-errors", "1", "-j4"}, 1},
      {"0: all", {"--max-errors=0"}, 0},
      {"d.c just at the limit", {"--max-errors=5"}, 5},
      {"the default, 100 a file", {}, 100},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--no-source"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The status is 1 in every case, since a.c, b.c and d.c have problems whatever the limit shows
    // of them.
    EXPECT_EQ(RunOnFiles(args), 1) << c.what;
    EXPECT_EQ(out_, Expected(c.max)) << c.what;
    EXPECT_EQ(err_, "") << c.what;
  }
}

// With a limit of 2 the files show 2, 1, 0 and 2 problems and leave out 1, 0, 0 and 3. Each format
// is held to these same numbers.
TEST_F(MaxErrorsTest, EveryFormatCountsEachFileAlike) {
  const std::string a = files_[0];
  const std::string d = files_[3];
  const std::string aLeftOut = a + ": 1 more problem not shown (--max-errors=2)";
  const std::string dLeftOut = d + ": 3 more problems not shown (--max-errors=2)";

  ASSERT_EQ(RunOnFiles({"--format=json", "--max-errors=2"}), 1);
  const nlohmann::json json = nlohmann::json::parse(out_);
  const std::size_t problems[] = {2, 1, 0, 2};
  const std::size_t omitted[] = {1, 0, 0, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(json["files"][i]["problems"].size(), problems[i]) << files_[i];
    EXPECT_EQ(json["files"][i]["omitted"], omitted[i]) << files_[i];
  }
  EXPECT_EQ(json["omitted"], 4);  // the sum

  ASSERT_EQ(RunOnFiles({"--format=sarif", "--max-errors=2"}), 1);
  const nlohmann::json sarif = nlohmann::json::parse(out_);
  // 2 + 1 + 0 + 2 results: SARIF keeps the results of all files in one list.
  EXPECT_EQ(sarif["runs"][0]["results"].size(), 5u);
  const nlohmann::json& notes = sarif["runs"][0]["invocations"][0]["toolExecutionNotifications"];
  // Only a.c and d.c exceed the limit. The count is asserted because indexing a const json array
  // past its end is undefined.
  ASSERT_EQ(notes.size(), 2u) << notes.dump();
  EXPECT_EQ(notes[0]["level"], "warning");
  EXPECT_EQ(notes[0]["message"]["text"], aLeftOut);
  // The first result belongs to a.c, so comparing the two URIs ties the note to that file without
  // spelling out how a path becomes a URI.
  EXPECT_EQ(notes[0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"],
            sarif["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"]["uri"]);
  EXPECT_EQ(notes[1]["message"]["text"], dLeftOut);

  ASSERT_EQ(RunOnFiles({"--format=github", "--max-errors=2"}), 1);
  const std::string aWarning = diag::GithubFileCommand("warning", a, aLeftOut);
  const std::string dWarning = diag::GithubFileCommand("warning", d, dLeftOut);
  // Each right after its file's annotations.
  const std::size_t aAt = out_.find(aWarning);
  // Only the start of b.c's annotation is searched for; its position is all that matters here.
  const std::size_t bAt = out_.find("::error file=" + diag::GithubProperty(files_[1]));
  ASSERT_NE(aAt, std::string::npos) << out_;
  ASSERT_NE(bAt, std::string::npos) << out_;
  // No byte may stand between a.c's warning and b.c's first annotation.
  EXPECT_EQ(aAt + aWarning.size(), bAt) << out_;
  // d.c is the last input, so its warning must end the output.
  EXPECT_EQ(out_.size() - dWarning.size(), out_.find(dWarning)) << out_;

  // The order is the inputs', whatever the number of jobs.
  for (const char* format : {"--format=text", "--format=json", "--format=sarif", "--format=github"}) {
    RunOnFiles({format, "--max-errors=2", "-j1"});
    // A copy, because the next run puts its own output in out_.
    const std::string one = out_;
    RunOnFiles({format, "--max-errors=2", "-j3"});
    EXPECT_EQ(out_, one) << format;
  }
}

}  // namespace
