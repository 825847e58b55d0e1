/*
 * Times tree-sitter's parse and kestrine's Diagnose over C files of a local corpus and prints one
 * row per file. RunSpeed lists the corpus once and picks two groups from that list, so a file can
 * appear in both. TimeGroup reads each file into memory before any clock starts, which keeps disk
 * time out of the figures, then has BestTime measure each kind of run. The per-file results are
 * also summed for the closing row. One parser serves both groups.
 */
#include "bench/tree_sitter/speed.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "bench/real_source.h"
#include "bench/tree_sitter/tree_sitter_c.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct SourceFile {
  std::string path;  // below the corpus
  std::uintmax_t size = 0;
};

// The first source that is present wins. Without HOME the default path starts at the current
// folder.
std::string CorpusDir(const std::string& given) {
  if (!given.empty()) return given;
  if (const char* env = std::getenv("KESTRINE_CORPUS_DIR")) return env;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.cache/kestrine/corpus";
}

// The error_code overloads keep a missing or unreadable corpus folder from throwing: the list
// simply comes back empty, and RunSpeed stops after its heading.
std::vector<SourceFile> CFiles(const std::string& corpus) {
  std::vector<SourceFile> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(corpus, ec), end; !ec && it != end; it.increment(ec)) {
    // quilt's copies of patched files (.pc) would count a file many times.
    if (it->is_directory(ec) && it->path().filename() == ".pc") {
      // Must be called before the iterator moves on: the increment that follows the continue then
      // steps past the folder instead of into it.
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file(ec) || it->path().extension() != ".c") continue;
    files.push_back({fs::relative(it->path(), corpus, ec).string(), it->file_size(ec)});
  }
  // Directory order is unspecified, so sorting by path makes the choice among files of equal rank
  // in RunSpeed repeatable.
  std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
  return files;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The best time of one call of `run`, in seconds: runs until `seconds` have
// passed and at least three times, after one run to warm up.
template <typename Run>
double BestTime(double seconds, Run run) {
  run();
  // Larger than any time expected here, so the first measured run replaces it.
  double best = 1e9;
  double spent = 0;
  // Only measured runs count towards spent, not the warm-up. With seconds at 0.3, a call of 0.2 s
  // runs three times and one of 0.01 s about thirty times.
  for (int n = 0; n < 3 || spent < seconds; ++n) {
    const auto start = Clock::now();
    run();
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    best = std::min(best, took);
    spent += took;
  }
  return best;
}

// Holds one file's figures, and also the sums of a whole group for its last row.
struct Times {
  double bytes = 0;
  bool tree_sitter_error = false;  // the tree holds an ERROR or MISSING node
  std::size_t diagnostics = 0;     // Diagnose's findings
  double tree_sitter = 0;  // seconds
  double kestrine = 0;
  double kestrine_broken = 0;  // on the file with a function's '}' taken out
};

void PrintRow(const char* name, const Times& t) {
  // A megabyte is a million bytes here: 100000 bytes parsed in 0.002 s print as 2.00 ms and 50.0
  // MB/s.
  const double mb = t.bytes / 1e6;
  std::printf("    %-40s %8.0f  %7.2f %7.1f  %7.3f %7.0f  %7.3f %7.0f  %-3s %4zu\n", name, t.bytes,
              t.tree_sitter * 1e3, mb / t.tree_sitter, t.kestrine * 1e3, mb / t.kestrine, t.kestrine_broken * 1e3,
              mb / t.kestrine_broken,
              t.tree_sitter_error ? "yes" : "no", t.diagnostics);
}

void TimeGroup(const char* title, const std::string& corpus, const std::vector<SourceFile>& files,
               const SpeedOptions& options, TreeSitterC* parser) {
  std::printf("\n  %s\n    %-40s %8s  %7s %7s  %7s %7s  %7s %7s  %-3s %4s\n", title, "file", "bytes", "ts ms",
              "ts MB/s", "kst ms", "MB/s", "kst-} ms", "MB/s", "err", "diag");
  Times sum;
  for (const SourceFile& f : files) {
    const std::string text = ReadFile(corpus + "/" + f.path);
    Times t;
    t.bytes = static_cast<double>(text.size());
    t.tree_sitter = BestTime(options.seconds, [&] { t.tree_sitter_error = parser->ParseOnly(text); });
    t.kestrine = BestTime(options.seconds, [&] { t.diagnostics = diag::Diagnose(text).size(); });
    const std::string broken = WithoutClosingBrace(text);
    std::size_t found = 0;
    t.kestrine_broken = BestTime(options.seconds, [&] { found = diag::Diagnose(broken).size(); });
    // The broken text is timed to show the cost of reporting a problem, so a row where none was
    // found is marked.
    if (found == 0) std::printf("    (%s: nothing found without its '}')\n", f.path.c_str());
    PrintRow(f.path.c_str(), t);
    sum.bytes += t.bytes;
    sum.tree_sitter += t.tree_sitter;
    sum.kestrine += t.kestrine;
    sum.kestrine_broken += t.kestrine_broken;
    sum.tree_sitter_error = sum.tree_sitter_error || t.tree_sitter_error;
    sum.diagnostics += t.diagnostics;
  }
  // The rates in this row are total bytes over total time, so big files weigh more than they would
  // in a mean of the rows' rates.
  PrintRow("all of them", sum);
  if (sum.bytes > 0) {
    // Seconds per byte times 1e5 bytes times 1e3 ms gives the factor 1e8: 0.002 s for 100000 bytes
    // prints as 2.00 ms.
    std::printf("    per 100 KB: tree-sitter %.2f ms; kestrine's Diagnose %.3f ms, %.3f ms with a '}' taken out\n",
                sum.tree_sitter / sum.bytes * 1e8, sum.kestrine / sum.bytes * 1e8, sum.kestrine_broken / sum.bytes * 1e8);
  }
}

}  // namespace

void RunSpeed(const SpeedOptions& options) {
  const std::string corpus = CorpusDir(options.corpus);
  std::vector<SourceFile> files = CFiles(corpus);
  std::printf("Speed: tree-sitter-c's parse beside diag::Diagnose, %zu .c files under %s\n", files.size(),
              corpus.c_str());
  if (files.empty()) return;
  const auto count = static_cast<std::size_t>(std::max(1, options.files));
  // Sorts a copy, so both groups start from the same path-ordered list, and the stable sort leaves
  // ties in that order. The min keeps resize from adding empty entries when the corpus has fewer
  // files than asked for.
  const auto take = [&](auto less) {
    std::vector<SourceFile> sorted = files;
    std::stable_sort(sorted.begin(), sorted.end(), less);
    sorted.resize(std::min(count, sorted.size()));
    return sorted;
  };
  // Sizes are unsigned, so the smaller is always taken from the larger to avoid wrapping below
  // zero: 90000 and 110000 are both 10000 away.
  const auto from100k = [](const SourceFile& f) {
    return f.size > 100000 ? f.size - 100000 : 100000 - f.size;
  };
  TreeSitterC parser;
  TimeGroup("the files nearest 100 KB", corpus,
            take([&](const SourceFile& a, const SourceFile& b) { return from100k(a) < from100k(b); }), options,
            &parser);
  TimeGroup("the largest files", corpus,
            take([](const SourceFile& a, const SourceFile& b) { return a.size > b.size; }), options, &parser);
}

}  // namespace accuracy
