/*
 * Checks the path of a label from its text to its verdict: single edits, whole label files, edits
 * placed on a program, labels compared between readers, and diagnostics judged against a label.
 * Most tests are tables of cases run in a loop, with SCOPED_TRACE naming the case that fails. The
 * placing and comparing tests share the program kLoop, whose line and column numbers the expected
 * values depend on. Placed builds the labels for the later tests, so those rest on PlaceLabel
 * working.
 */
#include "bench/beginners_labels.h"

#include <gtest/gtest.h>

#include "bench/beginners_label_score.h"
#include "bench/every_bracket.h"

namespace accuracy {
namespace {

using Op = LabelEdit::Op;

// Both directions of the edit syntax: what is read, what is refused, and that a read edit survives
// being written and read again.
TEST(LabelEdits, TheThreeFormsAndWhatIsNotOne) {
  // The expected edits are given in member order: op, bracket, line, column. The refused texts are
  // mostly one step from a good one: a zero line or column, a missing column, a trailing word, or
  // a column on the new-line form, which takes only a line.
  const struct {
    const char* text;
    std::optional<LabelEdit> edit;
  } cases[] = {
      {"insert ) before 17:28", LabelEdit{Op::kInsert, ')', 17, 28}},
      {"  delete } at 5:5 ", LabelEdit{Op::kDelete, '}', 5, 5}},
      {"insert } on new line before 15", LabelEdit{Op::kInsertNewLine, '}', 15, 0}},
      {"insert ] before 9:17", LabelEdit{Op::kInsert, ']', 9, 17}},
      {"insert x before 1:1", std::nullopt},
      {"insert */ on new line before 24", LabelEdit{Op::kInsertNewLine, kCommentClose, 24, 0}},
      {"delete */ at 22:22", LabelEdit{Op::kDelete, kCommentClose, 22, 22}},
      {"insert /* before 1:1", LabelEdit{Op::kInsert, kCommentOpen, 1, 1}},
      {"delete * at 1:1", std::nullopt},
      {"insert ) before 0:1", std::nullopt},
      {"insert ) before 1:0", std::nullopt},
      {"insert ) before 1", std::nullopt},
      {"insert ) before 1:2x", std::nullopt},
      {"delete } 5:5", std::nullopt},
      {"delete } at 5:5 please", std::nullopt},
      {"insert } on new line before 3:4", std::nullopt},
      {"remove } at 1:1", std::nullopt},
      {"none", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<LabelEdit> edit = ParseLabelEdit(c.text);
    EXPECT_EQ(edit, c.edit);
    // Only read edits can go back through LabelEditText. The edit is compared, not the text, since
    // "  delete } at 5:5 " comes back without its outer spaces.
    if (edit) {
      EXPECT_EQ(ParseLabelEdit(LabelEditText(*edit)), edit);
    }
  }
}

// One file with good and bad lines mixed, to show that a bad line is dropped alone and the lines
// after it are still read.
TEST(LabelFile, LinesReadAndLinesLeftOut) {
  const std::string tsv =
      "# a comment\n"                                                             // 1
      "\n"                                                                        // 2
      "y/l/e/stu_1/sub_1/a.c\tA\tsure\tinsert ) before 2:8; delete } at 4:1\tnote\n"  // 3
      "y/l/e/stu_1/sub_1/a.c\tB\tunsure\tnone\tno bracket repair\r\n"            // 4
      "y/l/e/stu_1/sub_1/a.c\tA\tsure\tnone\ta second label of A\n"              // 5
      "y/l/e/stu_2/sub_1/a.c\tA\tmaybe\tnone\t\n"                                // 6
      "y/l/e/stu_2/sub_1/a.c\tA\tsure\tinsert ) after 2:8\t\n"                   // 7
      "y/l/e/stu_2/sub_1/a.c\tA\tsure\tnone\n"                                   // 8
      "y/l/e/stu_2/sub_1/a.c\tB\tsure\tdelete ( at 1:2\t\n";                      // 9
  const ParsedLabels parsed = ParseLabels(tsv);
  ASSERT_EQ(parsed.labels.size(), 3U);
  const Label& a = parsed.labels[0];
  EXPECT_EQ(a.path, "y/l/e/stu_1/sub_1/a.c");
  EXPECT_EQ(a.reader, "A");
  EXPECT_TRUE(a.sure);
  // The order of the file is kept: it says which edit is the first, and SameFirstLines and
  // first_right depend on that.
  EXPECT_EQ(a.edits, (std::vector<LabelEdit>{{Op::kInsert, ')', 2, 8}, {Op::kDelete, '}', 4, 1}}));
  EXPECT_EQ(a.note, "note");
  const Label& b = parsed.labels[1];
  EXPECT_EQ(b.reader, "B");
  EXPECT_FALSE(b.sure);
  EXPECT_TRUE(b.edits.empty());
  EXPECT_EQ(b.note, "no bracket repair");
  EXPECT_EQ(parsed.labels[2].path, "y/l/e/stu_2/sub_1/a.c");
  EXPECT_EQ(parsed.errors, (std::vector<std::string>{
                               "line 5: a second label of reader A for y/l/e/stu_1/sub_1/a.c",
                               "line 6: sureness 'maybe' is neither sure nor unsure",
                               "line 7: edit 'insert ) after 2:8' is not one of the forms",
                               "line 8: not five tab-separated fields",
                           }));
}

// A ')' and a '}' lost; line 4 blank.
constexpr const char* kLoop =
    "int main(void) {\n"  // 1
    "    for (;;) {\n"    // 2
    "        f(1;\n"      // 3
    "\n"                  // 4
    "    return 0;\n"     // 5
    "}\n";                // 6, and an empty line 7

// Checks the repaired text, its brackets and the lines of each edit together, because a right text
// can still come with wrong lines.
TEST(PlaceLabel, TheEditsMadeAndTheirLinesAsTheHarnessPlacesAFix) {
  const struct {
    const char* name;
    const char* broken;
    // Several edits refer to the same broken text, not to the result of the edit before. Thus
    // "insert } on new line before 5; insert ) before 3:12" needs no shifted numbers, though the
    // second place comes first in the text.
    const char* edits;  // as in the file
    const char* repaired;
    std::vector<LineRange> fix;
  } cases[] = {
      {"a ')' typed in its line", kLoop, "insert ) before 3:12",
       "int main(void) {\n    for (;;) {\n        f(1);\n\n    return 0;\n}\n", {{3, 3}}},
      {"a '}' on a new line: from the code before to the code after", kLoop, "insert } on new line before 4",
       "int main(void) {\n    for (;;) {\n        f(1;\n}\n\n    return 0;\n}\n", {{3, 5}}},
      {"the same '}' after the blank line: the same lines", kLoop, "insert } on new line before 5",
       "int main(void) {\n    for (;;) {\n        f(1;\n\n}\n    return 0;\n}\n", {{3, 5}}},
      {"two edits, in the reader's order", kLoop, "insert } on new line before 5; insert ) before 3:12",
       "int main(void) {\n    for (;;) {\n        f(1);\n\n}\n    return 0;\n}\n", {{3, 5}, {3, 3}}},
      {"a '}' on a new line next to a '}': the run's lines", "{\n{\n a;\n}\n b;\n", "insert } on new line before 5",
       "{\n{\n a;\n}\n}\n b;\n", {{3, 5}}},
      {"one past the last line of a text ending with a line end", "int main(void) {\n    return 0;\n",
       "insert } on new line before 3", "int main(void) {\n    return 0;\n}\n", {{2, 3}}},
      {"one past the last line of a text without one", "int main(void) {\n    return 0;\n    ",
       "insert } on new line before 4", "int main(void) {\n    return 0;\n    \n}", {{2, 3}}},
      {"typed at the end of that last line: the same lines", "int main(void) {\n    return 0;\n    ",
       "insert } before 3:5", "int main(void) {\n    return 0;\n    }", {{2, 3}}},
      {"a column counts bytes without the CR", "f(1;\r\nx;\r\n", "insert ) before 1:4", "f(1);\r\nx;\r\n", {{1, 1}}},
      {"one past the line's bytes: before its CR", "f(1;\r\nx;\r\n", "insert ) before 1:5", "f(1;)\r\nx;\r\n",
       {{1, 2}}},
      {"a new line takes the text's line end", "f(1;\r\nx;\r\n", "insert ) on new line before 2",
       "f(1;\r\n)\r\nx;\r\n", {{1, 2}}},
      {"a bracket taken out", "f(1));\n", "delete ) at 1:5", "f(1);\n", {{1, 1}}},
      {"a '}' taken out of two in a row: either line", "{\n}\n}\n", "delete } at 3:1", "{\n}\n\n", {{2, 3}}},
      {"two brackets typed at one place keep their order", "for (;;\n    x;\n}\n",
       "insert ) before 1:8; insert { before 1:8", "for (;;){\n    x;\n}\n", {{1, 1}, {1, 2}}},
      {"a bracket taken out and one typed in its place", "f(1];\n", "delete ] at 1:4; insert ) before 1:4",
       "f(1);\n", {{1, 1}, {1, 1}}},
      {"a new line before a line whose first bracket is taken out", "{\n)a;\n",
       "insert } on new line before 2; delete ) at 2:1", "{\n}\na;\n", {{1, 2}, {2, 2}}},
      {"a stray comment end taken out", "x;\n y; */\n", "delete */ at 2:5", "x;\n y; \n", {{2, 2}}},
      {"a comment closed before the '}' it swallowed", "/* a\n}\n", "insert */ on new line before 2",
       "/* a\n*/\n}\n", {{2, 2}}},
      {"no bracket edit", kLoop, "", kLoop, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LabelEdit> edits;
    // The case without edits skips the parser, which would refuse an empty EDITS field.
    if (*c.edits != '\0') {
      // Goes through a whole label line with a made-up path and reader, so that ';' separates the
      // edits just as in a file.
      const ParsedLabels parsed = ParseLabels(std::string("p\tA\tsure\t") + c.edits + "\t\n");
      ASSERT_EQ(parsed.labels.size(), 1U);
      edits = parsed.labels[0].edits;
    }
    std::string error;
    const std::optional<PlacedLabel> placed = PlaceLabel(c.broken, edits, &error);
    ASSERT_TRUE(placed.has_value()) << error;
    EXPECT_EQ(placed->repaired, c.repaired);
    // The expected brackets come from scanning the expected text, not the text that PlaceLabel
    // made, so the two sides are independent.
    EXPECT_EQ(placed->repaired_brackets, BracketsOf(ScanEveryBracket(c.repaired)));
    EXPECT_EQ(placed->fix_lines, c.fix);
  }
}

// Each case must give nullopt and the exact message, which starts with the edit written back as
// text.
TEST(PlaceLabel, EditsThatDoNotFitTheirProgram) {
  const struct {
    const char* broken;
    LabelEdit edit;
    const char* error;
  } cases[] = {
      {kLoop, {Op::kInsert, ')', 8, 1}, "insert ) before 8:1: line 8 is past the end"},
      {kLoop, {Op::kInsertNewLine, '}', 8, 0}, "insert } on new line before 8: line 8 is past the end"},
      {"a;\n b", {Op::kInsertNewLine, '}', 4, 0}, "insert } on new line before 4: line 4 is past the end"},
      {"f(1;\r\n", {Op::kInsert, ')', 1, 6}, "insert ) before 1:6: column 6 is past the end of line 1"},
      {"f(1));\n", {Op::kDelete, ')', 1, 7}, "delete ) at 1:7: column 7 is past the end of line 1"},
      {"f(1));\n", {Op::kDelete, ')', 1, 3}, "delete ) at 1:3: no ')' of code there"},
      {"f(1); /* ) */\n", {Op::kDelete, ')', 1, 10}, "delete ) at 1:10: no ')' of code there"},
      {"f(1; // x\n", {Op::kInsert, ')', 1, 9}, "insert ) before 1:9: it falls in a comment or a literal"},
      {"f(1); */\n", {Op::kDelete, kCommentClose, 1, 5}, "delete */ at 1:5: no '*/' there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    std::string error;
    EXPECT_FALSE(PlaceLabel(c.broken, {c.edit}, &error).has_value());
    EXPECT_EQ(error, c.error);
  }
  // Needs two edits, so it stands outside the table. Column 5 is offset 4; taking it out moves the
  // copied position to 5, and the second edit at offset 4 then lies behind it.
  std::string error;
  EXPECT_FALSE(PlaceLabel("f(1)));\n", {{Op::kDelete, ')', 1, 5}, {Op::kDelete, ')', 1, 5}}, &error).has_value());
  EXPECT_EQ(error, "delete ) at 1:5: that bracket is taken out twice");
}

// Two readers' labels of one program, placed.
PlacedLabel Placed(const char* broken, const std::vector<LabelEdit>& edits) {
  // An ASSERT cannot be used in a function that returns a value, so a label that does not fit is
  // reported with EXPECT and an empty PlacedLabel is returned instead.
  std::string error;
  std::optional<PlacedLabel> placed = PlaceLabel(broken, edits, &error);
  EXPECT_TRUE(placed.has_value()) << error;
  return placed.value_or(PlacedLabel{});
}

// Shows that labels are compared by the lines their edits stand on, not by the edits as written.
TEST(PlaceLabel, TwoReadersOnTheSameLines) {
  const LabelEdit paren{Op::kInsert, ')', 3, 12};
  const LabelEdit brace_early{Op::kInsertNewLine, '}', 4, 0};
  const LabelEdit brace_late{Op::kInsertNewLine, '}', 5, 0};
  const LabelEdit brace_at_end{Op::kInsertNewLine, '}', 7, 0};
  const struct {
    const char* name;
    std::vector<LabelEdit> a;
    std::vector<LabelEdit> b;
    // Compared without regard to order, while same_first looks at the first edit alone. With the
    // ')' first for one reader and the '}' first for the other, the ranges are 3 to 3 and 3 to 5:
    // `same` holds and `same_first` does not. Two labels without edits are the same, but have no
    // first edit to agree on.
    bool same;
    bool same_first;
  } cases[] = {
      {"one place, two ways to write it", {brace_early}, {brace_late}, true, true},
      {"two edits in another order", {paren, brace_early}, {brace_late, paren}, true, false},
      {"the '}' closing the function instead", {brace_early}, {brace_at_end}, false, false},
      {"one edit fewer", {paren, brace_early}, {paren}, false, true},
      {"no bracket edit", {}, {}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlacedLabel a = Placed(kLoop, c.a);
    const PlacedLabel b = Placed(kLoop, c.b);
    EXPECT_EQ(SameLines(a, b), c.same);
    EXPECT_EQ(SameFirstLines(a, b), c.same_first);
  }
}

// Walks through the conditions of Sure one at a time, and shows that FirstEditsAgree needs fewer
// of them.
TEST(ReadersLabels, SureWhenEveryReaderIsSureOfTheSameLines) {
  // The edits are left empty on purpose: Sure takes only the `sure` flag from a Label, and the
  // lines come from the placed labels.
  const Label sure{"p", "A", true, {}, ""};
  const Label unsure{"p", "B", false, {}, ""};
  const PlacedLabel early = Placed(kLoop, {{Op::kInsertNewLine, '}', 4, 0}});
  const PlacedLabel late = Placed(kLoop, {{Op::kInsertNewLine, '}', 5, 0}});
  const PlacedLabel at_end = Placed(kLoop, {{Op::kInsertNewLine, '}', 7, 0}});
  // The unsure reader spoils Sure but not FirstEditsAgree, which does not look at the flag. With a
  // label missing, the nullptr must not be followed, so both answers come from ByEveryReader.
  // Without any reader both are false, although all_of over nothing would be true.
  const struct {
    const char* name;
    ReadersLabels readers;
    bool sure;
    bool agree;
  } cases[] = {
      {"both sure, the same lines", {{&sure, &sure}, {early, late}}, true, true},
      {"one unsure", {{&sure, &unsure}, {early, late}}, false, true},
      {"both sure, other lines", {{&sure, &sure}, {early, at_end}}, false, false},
      {"one reader's label missing", {{&sure, nullptr}, {early, std::nullopt}}, false, false},
      {"no reader", {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.readers.Sure(), c.sure);
    EXPECT_EQ(c.readers.FirstEditsAgree(), c.agree);
  }
}

// Separates three questions about one program: is the first diagnostic on the first edit's lines,
// is it on any edit's lines, and do the diagnostics' own edits give the label's brackets.
TEST(JudgeAgainstLabel, TheFirstEditAnyEditAndTheFixItsTogether) {
  constexpr const char* kBroken =
      "int main(void) {\n"  // 1
      "    f(1;\n"          // 2
      "    g(2);\n"         // 3
      "}\n";
  constexpr const char* kBalanced = "int main(void) {\n    f(1);\n}\n";
  const struct {
    const char* name;
    const char* text;
    std::vector<LabelEdit> edits;
    bool first;
    bool any;
    bool brackets;
  } cases[] = {
      {"the ')' the diagnostics type too", kBroken, {{Op::kInsert, ')', 2, 8}}, true, true, true},
      {"the '(' taken out instead: right line, other brackets", kBroken, {{Op::kDelete, '(', 2, 6}}, true, true,
       false},
      {"the first edit on another line", kBroken, {{Op::kInsert, '(', 3, 7}, {Op::kInsert, ')', 2, 8}}, false, true,
       false},
      {"no bracket edit: no line to be right on", kBroken, {}, false, false, false},
      {"no bracket edit on a text that balances", kBalanced, {}, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const LabelVerdict v = JudgeAgainstLabel(c.text, Placed(c.text, c.edits));
    EXPECT_EQ(v.first_right, c.first);
    EXPECT_EQ(v.verdict.right, c.any);
    EXPECT_EQ(v.verdict.brackets_back, c.brackets);
    // Expected in every case, also where the label's brackets differ: the diagnostics can leave a
    // balanced text without making the repair that the reader chose.
    EXPECT_TRUE(v.verdict.balanced_after);
  }
}

}  // namespace
}  // namespace accuracy
