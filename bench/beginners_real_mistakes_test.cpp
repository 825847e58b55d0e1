/*
 * Checks how a student's repair is read off two program texts, first with RepairBetween alone and
 * then with FindRealMistakes over a list of submissions. Both tests walk a table of expected
 * results and trace each row by name or path, so a failure tells which row it came from. The texts
 * are built in memory, and no corpus is read.
 */
#include "bench/beginners_real_mistakes.h"

#include <gtest/gtest.h>

namespace accuracy {
namespace {

// A loop whose '}' was forgotten (line 5 left blank), and its repairs.
constexpr const char* kBroken =
    "int main(void) {\n"           // 1
    "    int i;\n"                 // 2
    "    for (i = 0; i < 3; i++) {\n"  // 3
    "        f(i);\n"              // 4
    "\n"                           // 5
    "    return 0;\n"              // 6
    "}\n";                         // 7

TEST(RepairBetween, TheStudentsBracketEditsOnTheBrokenProgramsLines) {
  const struct {
    const char* name;
    const char* broken;
    const char* repaired;
    std::vector<LineRange> fix;  // empty: not clear
    const char* reason;
  } cases[] = {
      {"the '}' typed on the blank line", kBroken,
       "int main(void) {\n    int i;\n    for (i = 0; i < 3; i++) {\n        f(i);\n    }\n    return 0;\n}\n",
       {{4, 6}}, ""},
      {"the '}' typed, and a change elsewhere left out", kBroken,
       "int main() {\n    int i, j;\n    for (i = 0; i < 3; i++) {\n        f(i);\n    }\n    return 0;\n}\n",
       {{4, 6}}, ""},
      {"the '}' typed after a line the student changed too", kBroken,
       "int main(void) {\n    int i;\n    for (i = 0; i < 3; i++) {\n        g(i);\n    }\n    return 0;\n}\n",
       {}, "the code around a bracket edit changed too"},
      {"an extra ')' taken out", "int main(void) {\n    f(g(1)));\n    return 0;\n}\n",
       "int main(void) {\n    f(g(1));\n    return 0;\n}\n", {{2, 2}}, ""},
      {"the '(' taken out of the line that shows it", "x = (a;\ny = (b);\n", "x = a;\ny = (b);\n", {{1, 1}}, ""},
      {"a '(' taken out of a line the student changed too", "x = (a;\n", "x = b;\n", {},
       "the code around a bracket edit changed too"},
      {"one of two lines that hold only a '(' taken out: the lines say which", "(\na;\n(\nb;\n", "(\na;\nb;\n",
       {{3, 3}}, ""},
      {"the middle '}' of three taken out, its line left blank",
       "int f(void) {\n    {g();}\n}\n    return 0;\n}\n", "int f(void) {\n    {g();}\n\n    return 0;\n}\n",
       {{2, 3}}, ""},
      {"one of two equal lines in a row taken out: either", "a;\n(\n(\nb;\n", "a;\n(\nb;\n", {{2, 3}}, ""},
      {"the last '}' of the file typed", "int main(void) {\n    return 0;\n",
       "int main(void) {\n    return 0;\n}\n", {{2, 3}}, ""},
      {"a '}' typed after code that a '}' follows", "{\n a;\n}\n b;\n", "{\n a;\n}\n b;\n}\n", {{4, 5}}, ""},
      {"too many bracket edits", "int main(void) {\n    return 0;\n", "int main(void) {\n    f(); g();\n    return 0;\n}\n",
       {}, "5 bracket edits (more than 3)"},
      {"no bracket edit at all", "int main(void) {\n    x = '(';\n}\n", "int main(void) {\n    x = 1;\n}\n", {},
       "no bracket edit between the two"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 3 is what the row with five edits runs into: two pairs of parentheses and one
    // '}' are new there.
    const Repair r = RepairBetween(c.broken, c.repaired, 3);
    // An empty `fix` can stand for "not clear" because a clear repair has one range per edit and
    // at least one edit.
    EXPECT_EQ(r.clear, !c.fix.empty());
    // A clear repair leaves the reason empty. The others are compared word for word, so rewording
    // one in RepairBetween means changing it here too.
    EXPECT_EQ(r.reason, c.reason);
    if (r.clear) {
      EXPECT_EQ(r.fix_lines, c.fix);
    }
  }
}

TEST(FindRealMistakes, EachBrokenSubmissionWithTheStudentsNextOne) {
  const std::string balanced = "int main(void) {\n    return 0;\n}\n";
  const std::string broken = "int main(void) {\n    return 0;\n";
  const auto submission = [](const std::string& student, int number, const std::string& text) {
    Submission s;
    // The padding gives three digits only for numbers 1 to 9.
    s.relative = "year-1/lab02/ex01/" + student + "/sub_00" + std::to_string(number) + "/a.c";
    s.place = SubmissionPlace{"year-1/lab02/ex01", student, number};
    s.text = text;
    return s;
  };
  // Order matters: only the element right after a broken submission is considered as its repair,
  // so a student's submissions stand together, in order.
  const std::vector<Submission> submissions = {
      submission("stu_001", 1, broken), submission("stu_001", 2, balanced),  // repaired
      submission("stu_002", 1, broken), submission("stu_002", 2, broken),    // not yet, then never
      submission("stu_003", 1, broken),                                      // another student follows
      submission("stu_004", 1, balanced),
  };
  // The results point into `submissions`, so that vector must stay alive and unchanged while
  // `found` is read.
  const std::vector<RealMistake> found = FindRealMistakes(submissions, 3);
  // Six submissions give four entries: the two balanced ones start none, while stu_002's second is
  // both the failed repair of the first and a mistake of its own.
  const struct {
    const char* broken;
    const char* repaired;  // empty: none
    const char* reason;
  } expected[] = {
      {"year-1/lab02/ex01/stu_001/sub_001/a.c", "year-1/lab02/ex01/stu_001/sub_002/a.c", ""},
      {"year-1/lab02/ex01/stu_002/sub_001/a.c", "year-1/lab02/ex01/stu_002/sub_002/a.c",
       "the next submission does not balance either"},
      {"year-1/lab02/ex01/stu_002/sub_002/a.c", "", "no later submission"},
      {"year-1/lab02/ex01/stu_003/sub_001/a.c", "", "no later submission"},
  };
  // Stops the test on a mismatch, since the loop below uses the index of `found` in `expected` as
  // well.
  ASSERT_EQ(found.size(), std::size(expected));
  for (std::size_t i = 0; i < found.size(); ++i) {
    SCOPED_TRACE(expected[i].broken);
    EXPECT_EQ(found[i].broken->relative, expected[i].broken);
    EXPECT_EQ(found[i].repaired != nullptr ? found[i].repaired->relative : "", expected[i].repaired);
    EXPECT_EQ(found[i].repair.reason, expected[i].reason);
  }
  // The empty reason checked above is also what a default Repair holds, so the flag needs its own
  // check.
  EXPECT_TRUE(found[0].repair.clear);
}

}  // namespace
}  // namespace accuracy
