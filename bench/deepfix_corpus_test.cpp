/*
 * Checks the parsing half of the DeepFix reader on literals, without the real dataset: first CSV
 * splitting, then number stripping, then both together through ParseDeepFixPrograms. The first two
 * tests run tables of input and expected output, and print the input of a case that fails.
 */
#include "bench/deepfix_corpus.h"

#include <gtest/gtest.h>

namespace accuracy {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Covers both line ends, a last row without one, doubled quotes, and a quote that never closes.
// "a,," must give three fields, since each comma ends one and the row's end adds the last.
TEST(DeepFixCorpus, CsvFieldsQuotedOrNot) {
  const struct {
    const char* csv;
    Rows rows;
  } cases[] = {
      {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}},
      {"id,code\np1,\"int x, y;\nx = \"\"a\"\";\"\n", {{"id", "code"}, {"p1", "int x, y;\nx = \"a\";"}}},
      {"a,,\n", {{"a", "", ""}}},
      {"p,\"never closed\n", {{"p", "never closed\n"}}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseCsv(c.csv), c.rows) << c.csv;
}

TEST(DeepFixCorpus, LineNumbersTakenOff) {
  const struct {
    const char* numbered;
    const char* text;
  } cases[] = {
      {"  1 #include <stdio.h>\n  2 int main()\n  3 {", "#include <stdio.h>\nint main()\n{\n"},
      {"  9     for(;;)\n 10 \tx++;", "    for(;;)\n\tx++;\n"},     // the student's own indentation kept
      {"  4 \n  5     ", "\n    \n"},                                 // blank lines
      {"100 }", "}\n"},
      {"x = 1;", "x = 1;\n"},                                           // no number: kept as it is
  };
  for (const auto& c : cases) EXPECT_EQ(UnnumberedCode(c.numbered), c.text) << c.numbered;
}

TEST(DeepFixCorpus, ProgramsOfTheFile) {
  const std::string csv =
      "program_id,code,error_id_1,error_id_2,error_class_id\n"
      "prog00001,\"  1 int main(){\n  2 return 0;\",Bound,Lost,1\n"
      ",\"  1 int x;\",ID,NoDef,0\n"
      "prog00002,\"  1 int y;\",ID,NoDef,0\n";
  const std::vector<Submission> programs = ParseDeepFixPrograms(csv, "d.csv");
  // Three data rows go in and the one without an id is dropped; a wrong count stops the test
  // before the indexing below.
  ASSERT_EQ(programs.size(), 2u);
  EXPECT_EQ(programs[0].relative, "prog00001.c");
  EXPECT_EQ(programs[0].path, "d.csv:prog00001");
  EXPECT_EQ(programs[0].text, "int main(){\nreturn 0;\n");
  EXPECT_EQ(programs[0].part, PartOfStudent("prog00001"));
  EXPECT_EQ(programs[1].text, "int y;\n");
}

}  // namespace
}  // namespace accuracy
