/*
 * Turns the DeepFix CSV into submissions in three steps: locate the file, split its text into rows
 * and fields, and strip the line numbers from each program's code. The parsing functions work on
 * text already in memory and touch no files, so they can be tested with literals. Bad input is not
 * reported: a file not found gives an empty path, and an unusable row is passed over.
 */
#include "bench/deepfix_corpus.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace accuracy {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCsvInClone = "CLACER/DataSet/DataSet_deepfix.csv";

// Accepts the file itself or a clone's root. The error_code overloads make a missing or unreadable
// path count as "no file" instead of throwing.
std::string FileIn(const std::string& place) {
  std::error_code ec;
  if (place.empty()) return "";
  if (fs::is_regular_file(place, ec)) return place;
  const fs::path in_clone = fs::path(place) / kCsvInClone;
  if (fs::is_regular_file(in_clone, ec)) return in_clone.string();
  return "";
}

}  // namespace

// The first setting that is not empty decides alone: when it leads to no file the result is empty,
// and the later places are not tried.
std::string FindDeepFixFile(const std::string& given) {
  if (!given.empty()) return FileIn(given);
  if (const char* file = std::getenv("KESTRINE_DEEPFIX"); file != nullptr && *file != '\0') return FileIn(file);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return FileIn(std::string(home) + "/.cache/kestrine/CompilationErrorCategory");
  }
  return "";
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view csv) {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false;
  // Tells a last row without a line end, which must still be stored, from the nothing that follows
  // a final line end.
  bool any = false;  // the row has begun
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c != '"') field += c;
      else if (i + 1 < csv.size() && csv[i + 1] == '"') field += csv[++i];
      else quoted = false;
      continue;
    }
    any = true;
    if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      // "\r\n" is one row end; without the skip, the '\n' would add a row holding one empty field.
      if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') ++i;
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      any = false;
    } else {
      field += c;
    }
  }
  if (any || quoted) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string UnnumberedCode(std::string_view numbered) {
  std::string text;
  text.reserve(numbered.size());
  for (;;) {
    const std::size_t end = numbered.find('\n');
    std::string_view line = numbered.substr(0, end);
    std::size_t at = 0;
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    const std::size_t digits = at;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
    if (at > digits) {
      // Only one blank belongs to the number: "  9     for" keeps four of its five blanks as
      // indentation.
      if (at < line.size() && line[at] == ' ') ++at;
      line.remove_prefix(at);
    }
    text.append(line);
    text += '\n';
    // Must come before remove_prefix: npos + 1 wraps to 0, so the loop would never end.
    if (end == std::string_view::npos) break;
    numbered.remove_prefix(end + 1);
  }
  return text;
}

std::vector<Submission> ParseDeepFixPrograms(std::string_view csv, const std::string& file) {
  std::vector<Submission> programs;
  const std::vector<std::vector<std::string>> rows = ParseCsv(csv);
  for (std::size_t r = 1; r < rows.size(); ++r) {  // row 0 names the columns
    const std::vector<std::string>& row = rows[r];
    if (row.size() < 2 || row[0].empty() || row[1].empty()) continue;
    Submission s;
    s.relative = row[0] + ".c";
    s.path = file + ":" + row[0];
    s.place.exercise = "deepfix";
    s.place.student = row[0];
    s.part = PartOfStudent(row[0]);
    s.text = UnnumberedCode(row[1]);
    programs.push_back(std::move(s));
  }
  return programs;
}

}  // namespace accuracy
