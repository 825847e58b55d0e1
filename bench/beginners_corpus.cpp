#include "bench/beginners_corpus.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "bench/accuracy_random.h"

namespace accuracy {

namespace fs = std::filesystem;

namespace {

// The submissions' folder inside `dir`, or empty when `dir` holds none.
std::string SubmissionsIn(const std::string& dir) {
  std::error_code ec;
  if (dir.empty()) return "";
  if (fs::is_directory(fs::path(dir) / "all_submissions", ec)) return (fs::path(dir) / "all_submissions").string();
  if (fs::is_directory(fs::path(dir) / "year-1", ec)) return dir;
  return "";
}

bool StartsWith(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// The number after `prefix` in a part such as "sub_005", or -1.
int NumberAfter(std::string_view part, std::string_view prefix) {
  if (!StartsWith(part, prefix) || part.size() == prefix.size()) return -1;
  int n = 0;
  for (const char c : part.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// FNV-1a, 64 bits: fixed by its definition, the same on every platform.
std::uint64_t Fnv1a(std::string_view s) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace

std::string FindBeginnersFolder(const std::string& given) {
  if (!given.empty()) return SubmissionsIn(given);
  if (const char* dir = std::getenv("KESTRINE_BEGINNERS"); dir != nullptr && *dir != '\0') return SubmissionsIn(dir);
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    std::string found = SubmissionsIn(std::string(home) + "/.cache/kestrine/C-Pack-IPAs");
    if (!found.empty()) return found;
  }
  return SubmissionsIn("/work/shared/corpora/c-pack-ipas");
}

std::optional<SubmissionPlace> ParseSubmissionPath(std::string_view relative) {
  std::vector<std::string_view> parts;
  while (!relative.empty()) {
    const std::size_t slash = relative.find('/');
    parts.push_back(relative.substr(0, slash));
    relative = slash == std::string_view::npos ? std::string_view() : relative.substr(slash + 1);
  }
  if (parts.size() != 6 || NumberAfter(parts[0], "year-") < 0 || NumberAfter(parts[1], "lab") < 0 ||
      NumberAfter(parts[2], "ex") < 0 || NumberAfter(parts[3], "stu_") < 0 || NumberAfter(parts[4], "sub_") < 0) {
    return std::nullopt;
  }
  SubmissionPlace place;
  place.exercise = std::string(parts[0]) + "/" + std::string(parts[1]) + "/" + std::string(parts[2]);
  place.student = std::string(parts[3]);
  place.number = NumberAfter(parts[4], "sub_");
  return place;
}

const char* PartName(Part part) { return part == Part::kDev ? "dev" : "held-out"; }

Part PartOfStudent(std::string_view student) {
  return Mix64(Fnv1a(student)) >> 63 == 0 ? Part::kDev : Part::kHeldOut;
}

std::vector<Submission> LoadSubmissions(const std::string& folder) {
  std::vector<Submission> found;
  std::error_code ec;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".c") continue;
    const std::string relative = it->path().lexically_relative(folder).generic_string();
    std::optional<SubmissionPlace> place = ParseSubmissionPath(relative);
    if (!place) continue;
    std::ifstream in(it->path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Submission s;
    s.path = it->path().string();
    s.relative = relative;
    s.part = PartOfStudent(place->student);
    s.place = std::move(*place);
    s.text = std::move(text);
    found.push_back(std::move(s));
  }
  std::sort(found.begin(), found.end(), [](const Submission& a, const Submission& b) {
    return std::tie(a.place.exercise, a.place.student, a.place.number, a.relative) <
           std::tie(b.place.exercise, b.place.student, b.place.number, b.relative);
  });
  return found;
}

}  // namespace accuracy
