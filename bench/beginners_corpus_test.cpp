#include "bench/beginners_corpus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace accuracy {
namespace {

namespace fs = std::filesystem;

TEST(BeginnersCorpus, SubmissionPaths) {
  const struct {
    const char* relative;
    const char* exercise;  // nullptr: not a submission's path
    const char* student;
    int number;
  } cases[] = {
      {"year-1/lab02/ex04/stu_006/sub_005/ex04-stu_006-sub_005.c", "year-1/lab02/ex04", "stu_006", 5},
      {"year-5/lab04/ex01/stu_203/sub_120/x.c", "year-5/lab04/ex01", "stu_203", 120},
      {"year-1/lab02/ex04/stu_006/ex04.c", nullptr, "", 0},            // no submission folder
      {"year-1/lab02/ex04/stu_006/sub_005/more/x.c", nullptr, "", 0},  // too deep
      {"year-1/lab02/ex04/stu_x/sub_005/x.c", nullptr, "", 0},         // no student number
      {"year-1/lab02/ex04/stu_006/sub_/x.c", nullptr, "", 0},          // no submission number
      {"tests/lab02/ex04/stu_006/sub_005/x.c", nullptr, "", 0},        // not a year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.relative);
    const std::optional<SubmissionPlace> place = ParseSubmissionPath(c.relative);
    ASSERT_EQ(place.has_value(), c.exercise != nullptr);
    if (!place) continue;
    EXPECT_EQ(place->exercise, c.exercise);
    EXPECT_EQ(place->student, c.student);
    EXPECT_EQ(place->number, c.number);
  }
}

TEST(BeginnersCorpus, TheSplitGoesByStudentAndNeverChanges) {
  // Fixed once and for all: a change here moves programs between the parts.
  const struct {
    const char* student;
    Part part;
  } cases[] = {
      {"stu_001", Part::kHeldOut}, {"stu_006", Part::kDev},     {"stu_017", Part::kDev},
      {"stu_090", Part::kHeldOut}, {"stu_203", Part::kDev},
  };
  for (const auto& c : cases) EXPECT_EQ(PartOfStudent(c.student), c.part) << c.student;

  // One student's submissions to different exercises and years, one side.
  const std::optional<SubmissionPlace> a = ParseSubmissionPath("year-1/lab02/ex01/stu_017/sub_001/a.c");
  const std::optional<SubmissionPlace> b = ParseSubmissionPath("year-2/lab04/ex07/stu_017/sub_009/b.c");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(PartOfStudent(a->student), PartOfStudent(b->student));

  // About half of the students on each side.
  int dev = 0;
  for (int n = 1; n <= 400; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "stu_%03d", n);
    if (PartOfStudent(name) == Part::kDev) ++dev;
  }
  EXPECT_GT(dev, 160);
  EXPECT_LT(dev, 240);
}

class BeginnersFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kestrine-beginners-test-" + std::to_string(getpid()));
    for (const char* relative : {"year-1/lab02/ex01/stu_002/sub_010/a.c", "year-1/lab02/ex01/stu_002/sub_002/a.c",
                                 "year-1/lab02/ex01/stu_002/sub_009/a.c", "year-1/lab02/ex01/stu_001/sub_003/a.c",
                                 "year-1/lab02/ex01/stu_001/sub_003/notes.md", "year-1/lab02/README.c"}) {
      const fs::path path = root_ / "all_submissions" / relative;
      fs::create_directories(path.parent_path());
      std::ofstream(path) << relative;
    }
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(BeginnersFolder, SubmissionsInTheOrderTheyWereMade) {
  const std::string folder = FindBeginnersFolder(root_.string());
  EXPECT_EQ(folder, (root_ / "all_submissions").string());
  EXPECT_EQ(FindBeginnersFolder((root_ / "all_submissions").string()), folder);
  EXPECT_EQ(FindBeginnersFolder((root_ / "all_submissions" / "year-1").string()), "");

  const std::vector<Submission> found = LoadSubmissions(folder);
  std::vector<std::string> order;
  for (const Submission& s : found) {
    order.push_back(s.relative);
    EXPECT_EQ(s.text, s.relative);
    EXPECT_EQ(s.part, PartOfStudent(s.place.student));
  }
  const std::vector<std::string> expected = {
      "year-1/lab02/ex01/stu_001/sub_003/a.c", "year-1/lab02/ex01/stu_002/sub_002/a.c",
      "year-1/lab02/ex01/stu_002/sub_009/a.c", "year-1/lab02/ex01/stu_002/sub_010/a.c"};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(SameStudentAndExercise(found[1], found[2]));
  EXPECT_FALSE(SameStudentAndExercise(found[0], found[1]));
}

}  // namespace
}  // namespace accuracy
