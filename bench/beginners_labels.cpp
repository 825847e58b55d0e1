/*
 * Parses the hand labels from tab-separated text into Label records, and writes single edits back
 * as text. ReadLabels loads a file and hands its text to ParseLabels, which cuts it into lines,
 * fields and edits with Split and gives each edit to ParseLabelEdit. The small helpers work on
 * views into that text, and nullopt or false is their way to refuse a piece. ParseLabels turns a
 * refusal into an error for that line and goes on with the next one.
 */
#include "bench/beginners_labels.h"

#include <fstream>
#include <iterator>
#include <set>
#include <utility>

namespace accuracy {

namespace {

// Counts '\r' as blank but not '\n'. The result is a view into the same bytes as `s`.
std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// `s` cut at every `separator`; "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  // N separators give N + 1 pieces, empty ones included: "a;;b" gives "a", "" and "b". This is how
  // an empty last field still counts as a field.
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = s.find(separator);
    pieces.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    s.remove_prefix(at + 1);
  }
}

// The words of `s`, between runs of spaces.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::string_view w : Split(s, ' ')) {
    if (!w.empty()) words.push_back(w);
  }
  return words;
}

// A number from 1 on, digits only.
std::optional<int> Positive(std::string_view s) {
  // Seven digits at most, so n stays at or below 9999999 and cannot overflow an int.
  if (s.empty() || s.size() > 7) return std::nullopt;
  int n = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n > 0 ? std::optional<int>(n) : std::nullopt;
}

std::optional<char> Bracket(std::string_view s) {
  if (s == "/*") return kCommentOpen;
  if (s == "*/") return kCommentClose;
  if (s.size() != 1 || std::string_view("()[]{}").find(s[0]) == std::string_view::npos) return std::nullopt;
  return s[0];
}

// "LINE:COL" into `edit`.
bool ParsePlace(std::string_view s, LabelEdit* edit) {
  // Cuts at the first colon; in "1:2:3" the column would be "2:3", which Positive refuses. `edit`
  // is written only when both numbers are good.
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos) return false;
  const std::optional<int> line = Positive(s.substr(0, colon));
  const std::optional<int> column = Positive(s.substr(colon + 1));
  if (!line || !column) return false;
  edit->line = *line;
  edit->column = *column;
  return true;
}

}  // namespace

std::optional<LabelEdit> ParseLabelEdit(std::string_view text) {
  const std::vector<std::string_view> w = Words(Trim(text));
  // The shortest form has four words, so w[0] to w[3] may be read below. Each form then asks for
  // its exact count, which refuses trailing words.
  if (w.size() < 4) return std::nullopt;
  const std::optional<char> bracket = Bracket(w[1]);
  if (!bracket) return std::nullopt;
  LabelEdit edit;
  edit.bracket = *bracket;
  if (w[0] == "insert" && w.size() == 4 && w[2] == "before" && ParsePlace(w[3], &edit)) {
    edit.op = LabelEdit::Op::kInsert;
    return edit;
  }
  if (w[0] == "delete" && w.size() == 4 && w[2] == "at" && ParsePlace(w[3], &edit)) {
    edit.op = LabelEdit::Op::kDelete;
    return edit;
  }
  if (w[0] == "insert" && w.size() == 7 && w[2] == "on" && w[3] == "new" && w[4] == "line" && w[5] == "before") {
    const std::optional<int> line = Positive(w[6]);
    if (!line) return std::nullopt;
    // The column keeps its default 0, so an edit written by LabelEditText and parsed again
    // compares equal.
    edit.op = LabelEdit::Op::kInsertNewLine;
    edit.line = *line;
    return edit;
  }
  return std::nullopt;
}

// Only a comment mark gives two characters; PlaceLabel uses that size to tell a mark from a
// bracket.
std::string MarkText(char bracket) {
  if (bracket == kCommentOpen) return "/*";
  if (bracket == kCommentClose) return "*/";
  std::string one(1, bracket);
  return one;
}

std::string LabelEditText(const LabelEdit& edit) {
  const std::string bracket = MarkText(edit.bracket);
  const std::string place = std::to_string(edit.line) + ":" + std::to_string(edit.column);
  switch (edit.op) {
    case LabelEdit::Op::kInsert: return "insert " + bracket + " before " + place;
    case LabelEdit::Op::kInsertNewLine: return "insert " + bracket + " on new line before " + std::to_string(edit.line);
    case LabelEdit::Op::kDelete: return "delete " + bracket + " at " + place;
  }
  return "";
}

ParsedLabels ParseLabels(std::string_view tsv) {
  ParsedLabels parsed;
  std::set<std::pair<std::string, std::string>> seen;  // (path, reader)
  int number = 0;
  for (std::string_view line : Split(tsv, '\n')) {
    // Counted before any line is skipped, so errors name the line as an editor shows it.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The blank test comes first, as front() must not be called on an empty line. Only a '#' in
    // the very first column starts a comment.
    if (Trim(line).empty() || line.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      parsed.errors.push_back("line " + std::to_string(number) + ": " + why);
    };
    const std::vector<std::string_view> fields = Split(line, '\t');
    // An empty note still needs its tab, and a tab inside a note makes a sixth field.
    if (fields.size() != 5) {
      fail("not five tab-separated fields");
      continue;
    }
    Label label;
    label.path = std::string(Trim(fields[0]));
    label.reader = std::string(Trim(fields[1]));
    const std::string_view sureness = Trim(fields[2]);
    label.note = std::string(Trim(fields[4]));
    if (label.path.empty() || label.reader.empty()) {
      fail("no path or no reader");
      continue;
    }
    if (sureness != "sure" && sureness != "unsure") {
      fail("sureness '" + std::string(sureness) + "' is neither sure nor unsure");
      continue;
    }
    label.sure = sureness == "sure";
    bool edits_read = true;
    // Only the word "none" gives no edits. An empty field, or a ';' at the end, leaves an empty
    // piece that ParseLabelEdit refuses.
    if (Trim(fields[3]) != "none") {
      for (const std::string_view piece : Split(fields[3], ';')) {
        const std::optional<LabelEdit> edit = ParseLabelEdit(piece);
        if (!edit) {
          fail("edit '" + std::string(Trim(piece)) + "' is not one of the forms");
          edits_read = false;
          break;
        }
        label.edits.push_back(*edit);
      }
    }
    // The `break` above leaves only the loop over the edits; this flag drops the whole line.
    if (!edits_read) continue;
    // Done last, so a line refused above does not use up its reader's place for that program; of
    // two good lines the first is kept.
    if (!seen.emplace(label.path, label.reader).second) {
      fail("a second label of reader " + label.reader + " for " + label.path);
      continue;
    }
    parsed.labels.push_back(std::move(label));
  }
  return parsed;
}

std::optional<ParsedLabels> ReadLabels(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses keep this from being read as a function declaration. The labels own
  // copies of their strings, so they outlive `text`.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseLabels(text);
}

}  // namespace accuracy
