/*
 * Finds the TRACER CSV on disk and turns its rows into pairs of a broken and a compiling program.
 * The search yields a path or an empty string, and the parser works on text already read, using
 * the file name only to label where a program came from. Rows that cannot make a full pair are
 * left out without a message.
 */
#include "bench/tracer_corpus.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "bench/deepfix_corpus.h"

namespace accuracy {

namespace fs = std::filesystem;

namespace {

constexpr const char* kCsvName = "singleL_Test.csv";

// Takes the file itself, or a folder that holds it directly or under the repository's own layout,
// in that order. The error_code overloads make a place that cannot be examined count as not found
// instead of throwing.
std::string FileIn(const std::string& place) {
  std::error_code ec;
  if (place.empty()) return "";
  if (fs::is_regular_file(place, ec)) return place;
  for (const fs::path& in : {fs::path(place) / kCsvName, fs::path(place) / "data/dataset/singleL" / kCsvName}) {
    if (fs::is_regular_file(in, ec)) return in.string();
  }
  return "";
}

// The index of the column named `name` in `header`, or -1.
int Column(const std::vector<std::string>& header, std::string_view name) {
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::string FindTracerFile(const std::string& given) {
  // The first place that is set decides: if it does not hold the file, the result is empty and the
  // later places are not tried. An empty variable counts as unset.
  if (!given.empty()) return FileIn(given);
  if (const char* file = std::getenv("KESTRINE_TRACER"); file != nullptr && *file != '\0') return FileIn(file);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return FileIn(std::string(home) + "/.cache/kestrine/tracer");
  }
  return "";
}

std::vector<TracerPair> ParseTracerPairs(std::string_view csv, const std::string& file) {
  std::vector<TracerPair> pairs;
  const std::vector<std::vector<std::string>> rows = ParseCsv(csv);
  if (rows.empty()) return pairs;
  const int id = Column(rows[0], "id");
  const int source = Column(rows[0], "sourceText");
  const int target = Column(rows[0], "targetText");
  if (id < 0 || source < 0 || target < 0) return pairs;
  // The highest of the three column indices; a row must be longer than this before it is indexed.
  // With columns 1, 2 and 3, it needs at least four fields.
  const auto needed = static_cast<std::size_t>(std::max({id, source, target}));
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const std::vector<std::string>& row = rows[r];
    if (row.size() <= needed || row[id].empty() || row[source].empty() || row[target].empty()) continue;
    TracerPair p;
    p.broken.relative = row[id] + ".c";
    p.broken.path = file + ":" + row[id];
    p.broken.place.exercise = "tracer";
    p.broken.place.student = row[id];
    p.broken.part = PartOfStudent(row[id]);
    p.broken.text = row[source];
    // Copied once the shared fields are filled in, so both versions keep the same id, path and
    // part; only the number and the text differ.
    p.repaired = p.broken;
    p.repaired.place.number = 1;
    p.repaired.text = row[target];
    pairs.push_back(std::move(p));
  }
  return pairs;
}

}  // namespace accuracy
