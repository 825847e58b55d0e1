// Hand labels of the beginners' real bracket mistakes (beginners_labels.tsv):
// for each broken program, each reader's repair as a teacher would make it,
// in bracket edits, the most important first, and whether the reader is
// sure. This reads the file; where the edits fall on a program's lines is
// beginners_label_score.h's.
//
// A line of the file: PATH (the program's path in its set), READER, SURENESS (sure|unsure), EDITS and NOTE,
// tab-separated; lines that start with '#' and blank lines are skipped.
// EDITS is "none" or ';'-separated edits of one bracket each:
//   insert C before LINE:COL
//   insert C on new line before LINE
//   delete C at LINE:COL
// with C one of ( ) [ ] { }, or a comment's mark /* or */ (typed or taken
// out as one edit), LINE and COL from 1 (COL in bytes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace accuracy {

struct LabelEdit {
  enum class Op : std::uint8_t {
    kInsert,         // before the byte at line:column
    kInsertNewLine,  // on a line of its own before `line`
    kDelete,         // the bracket at line:column
  };
  Op op = Op::kInsert;
  char bracket = 0;  // one of ( ) [ ] { }, or kCommentOpen, kCommentClose
  int line = 0;
  int column = 0;  // 0 for kInsertNewLine

  bool operator==(const LabelEdit& o) const {
    return op == o.op && bracket == o.bracket && line == o.line && column == o.column;
  }
};

// The comment marks as LabelEdit::bracket, and the text of any edit's mark.
constexpr char kCommentOpen = 'o';   // "/*"
constexpr char kCommentClose = 'c';  // "*/"
std::string MarkText(char bracket);

struct Label {
  std::string path;    // below all_submissions
  std::string reader;  // "A", "B"
  bool sure = false;
  std::vector<LabelEdit> edits;  // in the reader's order; empty: no bracket edit repairs it
  std::string note;
};

// One edit ("delete } at 5:5"), or nullopt when it is not one of the forms;
// and an edit written back in its form.
std::optional<LabelEdit> ParseLabelEdit(std::string_view text);
std::string LabelEditText(const LabelEdit& edit);

struct ParsedLabels {
  std::vector<Label> labels;        // in the file's order
  std::vector<std::string> errors;  // "line N: why", one per line left out
};

// The labels of a file's text. A line that does not parse is left out, with
// an error; a second label of one reader for one program likewise.
ParsedLabels ParseLabels(std::string_view tsv);

// The labels of the file at `path`; nullopt when it cannot be read.
std::optional<ParsedLabels> ReadLabels(const std::string& path);

}  // namespace accuracy
