// kestrine-check on folders and lists: the walk's order and its rules, the
// list of --files-from, what is left out and why, and -j.
#include <gtest/gtest.h>

// Symbolic links and '/' paths as POSIX systems have them.
#ifndef _WIN32

#include <filesystem>
#include <string>

#include "cli/check_command_fixture.h"
#include "cli/ordered_jobs.h"

namespace {

namespace fs = std::filesystem;

class TreesTest : public CheckCommandFixture {
 protected:
  TreesTest() : CheckCommandFixture("kestrine_trees_") {}

  void SetUp() override {
    root_ = testing::TempDir() + "kestrine_trees_root";
    fs::remove_all(root_);
    Put("b.c", "int b;\n");
    Put("a.h", "f(x;\n");
    Put("z/deep/q.c", "x)\n");
    Put("m/n.c", "g(]\n");
    Put("m/readme.txt", "(((\n");
    Put(".git/hidden.c", "(\n");
    Put("t/fragment.c", "/* kestrine-check: off */\n}\n");
    Put("bin/blob.c", std::string("ab\0c", 4));
    fs::create_directory_symlink(root_ + "/m", root_ + "/linked");
    fs::create_directory_symlink(root_, root_ + "/m/loop");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Put(const std::string& name, const std::string& bytes) {
    const fs::path path = fs::path(root_) / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // The files named by the output's error lines, in order.
  std::string Named() const {
    std::string names;
    std::size_t start = 0;
    while (start < out_.size()) {
      const std::size_t end = out_.find('\n', start);
      const std::string line = out_.substr(start, end - start);
      const std::size_t error = line.find(": error:");
      if (error != std::string::npos) names += line.substr(root_.size() + 1, line.find(':') - root_.size() - 1) + " ";
      start = end + 1;
    }
    return names;
  }

  std::string root_;
};

TEST_F(TreesTest, AFolderIsWalkedInSortedOrderWithoutHiddenFoldersLinksOrOtherExtensions) {
  EXPECT_EQ(Run({"--no-source", root_}), 1);
  EXPECT_EQ(Named(), "a.h m/n.c z/deep/q.c ");
  EXPECT_EQ(err_, "kestrine-check: " + root_ + "/bin/blob.c: binary file (NUL byte at offset 2), skipped\n" +
                      "kestrine-check: " + root_ + "/t/fragment.c: skipped (\"kestrine-check: off\" on line 1)\n");
  EXPECT_EQ(Run({"--no-source", "--ext", "c", root_ + "/"}), 1);
  EXPECT_EQ(Named(), "m/n.c z/deep/q.c ");
  EXPECT_EQ(out_.find("//"), std::string::npos) << "a folder given with its '/' joins names without another";
}

TEST_F(TreesTest, ExcludeLeavesOutFilesAndFolders) {
  EXPECT_EQ(Run({"--no-source", "--exclude", "z", "--exclude=*.h", root_}), 1);
  EXPECT_EQ(Named(), "m/n.c ");
  EXPECT_EQ(Run({"--no-source", "--exclude", "m/*.c", "--exclude", "deep", "--exclude", "a.h", root_}), 0);
  EXPECT_EQ(Named(), "");
  // A named file is left out as well.
  EXPECT_EQ(Run({"--exclude", "n.c", root_ + "/m/n.c"}), 0);
  EXPECT_EQ(out_, "");
}

TEST_F(TreesTest, NamedBinaryFilesFailAndMarkedFilesAreSkipped) {
  EXPECT_EQ(Run({root_ + "/bin/blob.c"}), 2);
  EXPECT_EQ(err_, "kestrine-check: " + root_ + "/bin/blob.c: binary file (NUL byte at offset 2), not checked\n");
  EXPECT_EQ(Run({root_ + "/t/fragment.c"}), 0);
  EXPECT_EQ(out_, "");
  EXPECT_NE(err_.find("skipped (\"kestrine-check: off\" on line 1)"), std::string::npos);
  EXPECT_EQ(Run({"--report", root_ + "/t/fragment.c"}), 0);
  EXPECT_EQ(out_, "");
  EXPECT_EQ(Run({"--number", root_ + "/t/fragment.c"}), 0);  // a transformation, not a check
  EXPECT_EQ(out_, "1./* kestrine-check: off */\r\n2.}\r\n3.");
}

TEST_F(TreesTest, FilesFromALineOrNulSeparatedList) {
  const std::string lines = root_ + "/z/deep/q.c\r\n\n" + root_ + "/a.h\n" + root_ + "/m";
  EXPECT_EQ(Run({"--no-source", "--files-from", "-"}, lines), 1);
  EXPECT_EQ(Named(), "z/deep/q.c a.h m/n.c ");
  const std::string nul = root_ + "/a.h" + std::string(1, '\0') + root_ + "/b.c" + std::string(1, '\0');
  EXPECT_EQ(Run({"--no-source", "--files-from=-", "--null"}, nul), 1);
  EXPECT_EQ(Named(), "a.h ");
  const std::string list = WriteFile("list", root_ + "/m/n.c\n");
  EXPECT_EQ(Run({"--no-source", root_ + "/a.h", "--files-from", list}), 1);
  EXPECT_EQ(Named(), "a.h m/n.c ");
  EXPECT_EQ(Run({"--files-from", root_ + "/no-such-list"}), 2);
  EXPECT_EQ(err_, "kestrine-check: --files-from: " + root_ + "/no-such-list: No such file or directory\n");
}

TEST_F(TreesTest, EveryNumberOfJobsPrintsTheSameBytes) {
  for (int i = 0; i < 40; ++i) Put("many/f" + std::to_string(100 + i) + ".c", std::string(i % 3, '(') + "x;\n");
  for (const char* format : {"--format=text", "--format=json", "--format=sarif", "--format=github"}) {
    EXPECT_EQ(Run({format, "-j1", "--max-errors=1", root_}), 1);
    const std::string one = out_;
    const std::string oneErr = err_;
    for (const char* jobs : {"-j2", "-j7", "-j0"}) {
      EXPECT_EQ(Run({format, jobs, "--max-errors=1", root_}), 1);
      EXPECT_EQ(out_, one) << format << " " << jobs;
      EXPECT_EQ(err_, oneErr) << format << " " << jobs;
    }
  }
  EXPECT_EQ(Run({"--report", "--utf8", "-j1", root_}), 1);
  const std::string report = out_;
  EXPECT_EQ(Run({"--report", "--utf8", "-j3", root_}), 1);
  EXPECT_EQ(out_, report);
}

TEST(OrderedJobsTest, ResultsComeInOrderAndAStopEndsTheRun) {
  for (std::size_t jobs : {1, 2, 8}) {
    std::string seen;
    RunOrdered<int>(
        30, jobs, [](std::size_t i) { return static_cast<int>(i); },
        [&](std::size_t i, int& result) {
          EXPECT_EQ(static_cast<std::size_t>(result), i);
          seen += std::to_string(result) + ",";
          return i < 9;
        });
    EXPECT_EQ(seen, "0,1,2,3,4,5,6,7,8,9,") << jobs;
  }
}

}  // namespace

#endif  // _WIN32
