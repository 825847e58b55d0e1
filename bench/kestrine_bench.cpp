// kestrine-bench: how fast the check, the numbering and the stripping run.
//
// Inputs, each 100000 bytes and 10 times that for the growth:
//   real_c      the system's C headers (/usr/include/*.h in name order,
//               concatenated and cut), read when the program starts; the
//               large one is ten copies of the small one, so that the growth
//               measures the size alone and not a change of content (the
//               next 900000 bytes of headers hold more brackets per byte);
//   open_parens nothing but '(' (the check's worst case: a note per byte,
//               a report of about 1.7 MB per 100000 bytes);
//   line_feeds  nothing but line feeds (the numbering's worst case: a prefix
//               per byte).
// real_c_10m, a hundred copies, shows the growth once the text is far larger
// than the processor's caches.
// The headers are mostly comments, so real code comes beside them:
//   real_src    the .c files of the Debian source packages that
//               scripts/fetch-corpus.sh fetches (its MANIFEST, in the
//               corpus folder: $KESTRINE_CORPUS_DIR or
//               ~/.cache/kestrine/corpus), a file of each code base in turn,
//               100000 bytes and 10 MB of them (the large one is 10 MB of
//               distinct code, not copies);
//   dense_c     the window benchmark's generated C file (every line a
//               statement full of brackets), 100000 bytes;
//   lost_brace  real_src_100k with a function's closing brace taken out.
// Diagnose runs kestrine-check --diagnostics' analysis on the raw real_src
// bytes.
// CheckAndDiagnose is what the window's check button does on real C
// (real_src_100k): the check, then the C-aware diagnostics of the text as Save
// writes it (the numbers stripped), through the window's own
// DiagnoseTextToSave. Target: at most twice the check alone, that is the
// diagnostics take no more than the check's own time again. Beside it, the
// same on lost_brace, where the diagnostics find a problem and run the full
// analysis (no target).
// As Open would, every input is line-numbered before it is checked or
// stripped; NumberLines gets the raw bytes. Beside them, LineFeedCount runs a
// plain byte loop that counts the line feeds of the numbered text, the
// yardstick for the check. After the run a summary prints the check's time
// against that loop (target: at most 3 times) and each operation's growth
// from 100000 to 1000000 bytes (target: at most 11 times), from the median
// CPU time of the repetitions (CPU time, because the machine may be shared).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "diagnostics/diagnose.h"
#include "engine/match_check.h"
#include "text/line_numbering.h"
#include "bench/real_source.h"
#include "tests/e2e/sample_files.h"
#include "text/line_stripping.h"
#include "ui/saved_text_diagnoses.h"

namespace {

constexpr std::size_t kSmallSize = 100000;
constexpr std::size_t kLargeSize = 1000000;
constexpr std::size_t kHugeSize = 10000000;
constexpr int kRepetitions = 5;
constexpr double kMinSecondsPerRepetition = 0.2;
constexpr double kMaxCheckToLineFeedRatio = 3.0;
constexpr double kMaxGrowth = 11.0;
constexpr double kMaxCheckAndDiagnoseToCheckRatio = 2.0;

// The line feeds of `text`, one byte at a time: the cost of a naive pass.
std::size_t CountLineFeeds(const std::string& text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (c == '\n') ++count;
  }
  return count;
}

// The first `size` bytes of the C headers in /usr/include, taken in name
// order and repeated when they are fewer. Empty when there are none.
std::string SystemHeaderBytes(std::size_t size) {
  std::vector<std::filesystem::path> headers;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/include", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h") headers.push_back(entry.path());
  }
  std::sort(headers.begin(), headers.end());

  std::string all;
  for (const auto& path : headers) {
    std::ifstream in(path, std::ios::binary);
    all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (all.empty()) return all;
  std::string bytes;
  while (bytes.size() < size) bytes += all;
  bytes.resize(size);
  return bytes;
}

struct Input {
  std::string name;      // e.g. "real_c_100k"
  std::string raw;       // the bytes of the file
  std::string numbered;  // as Open shows them
};

// `copies` copies of `text`.
std::string Repeated(const std::string& text, std::size_t copies) {
  std::string out;
  out.reserve(text.size() * copies);
  for (std::size_t i = 0; i < copies; ++i) out += text;
  return out;
}

std::vector<Input> MakeInputs() {
  const std::string real_c = SystemHeaderBytes(kSmallSize);
  // Functions written at the margin, body and all, as beginners write them:
  // every block a candidate of the flat-body idiom when a '}' is lost.
  const std::string flat_function = "int f(int a) {\nint b = a;\nif (b) {\nb++;\n}\nreturn b;\n}\n";
  std::vector<Input> inputs{
      {"real_c_100k", real_c, {}},
      {"open_parens_100k", std::string(kSmallSize, '('), {}},
      {"line_feeds_100k", std::string(kSmallSize, '\n'), {}},
      {"real_c_1m", Repeated(real_c, kLargeSize / kSmallSize), {}},
      {"open_parens_1m", std::string(kLargeSize, '('), {}},
      {"line_feeds_1m", std::string(kLargeSize, '\n'), {}},
      {"real_c_10m", Repeated(real_c, kHugeSize / kSmallSize), {}},
      {"real_src_100k", RealSourceBytes(kSmallSize), {}},
      {"lost_brace_100k", WithoutClosingBrace(RealSourceBytes(kSmallSize)), {}},
      {"flat_lost_brace_100k", WithoutClosingBrace(Repeated(flat_function, kSmallSize / flat_function.size())), {}},
      {"flat_lost_brace_1m", WithoutClosingBrace(Repeated(flat_function, kLargeSize / flat_function.size())), {}},
      {"real_src_10m", RealSourceBytes(kHugeSize), {}},
      {"dense_c_100k", GeneratedCFile(kSmallSize), {}},
      {"clean_lines_1m", Repeated("f(1);\n", kLargeSize / 6), {}},
      {"problem_lines_1m", Repeated("f(1;\n", kLargeSize / 5), {}},
  };
  for (Input& input : inputs) input.numbered = NumberLines(input.raw);
  return inputs;
}

// Runs `operation` over `bytes` and reports the bytes processed per second.
template <typename Operation>
void Measure(benchmark::State& state, const std::string& bytes, Operation operation) {
  if (bytes.empty()) {
    state.SkipWithError("no input: no C headers in /usr/include, or no corpus (scripts/fetch-corpus.sh)");
    return;
  }
  for (auto _ : state) {
    auto result = operation(bytes);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void RegisterBenchmarks(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    const auto add = [&input](const char* operation, const std::string& bytes, auto function) {
      benchmark::RegisterBenchmark((std::string(operation) + "/" + input.name).c_str(),
                                   [&bytes, function](benchmark::State& state) { Measure(state, bytes, function); })
          ->Unit(benchmark::kMicrosecond)
          ->MinTime(kMinSecondsPerRepetition)
          ->Repetitions(kRepetitions)
          ->DisplayAggregatesOnly(true);
    };
    add("LineFeedCount", input.numbered, [](const std::string& t) { return CountLineFeeds(t); });
    add("RunMatchCheck", input.numbered, [](const std::string& t) { return RunMatchCheck(t); });
    add("NumberLines", input.raw, [](const std::string& t) { return NumberLines(t); });
    add("StripLineNumbers", input.numbered, [](const std::string& t) { return StripLineNumbers(t); });
    if (input.name.rfind("real_src", 0) == 0 || input.name.rfind("flat_lost_brace", 0) == 0) {
      add("Diagnose", input.raw, [](const std::string& t) { return diag::Diagnose(t).size(); });
    }
    if (input.name.find("_lines_1m") != std::string::npos) {
      add("DiagnoseFirst", input.raw, [](const std::string& t) {
        diag::DiagnoseOptions first;
        first.max_problems = 1;
        return diag::DiagnoseFirst(t, first).left_out;
      });
    }
    if (input.name == "real_src_100k" || input.name == "lost_brace_100k") {
      add("CheckAndDiagnose", input.numbered, [](const std::string& t) {
        const std::string report = RunMatchCheck(t);
        return DiagnoseTextToSave(t).size() + report.size();
      });
    }
  }
}

// The console output, plus the CPU seconds per iteration of every run, by
// name, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
      if (run.run_type == Run::RT_Iteration) {
        samples_[run.run_name.function_name].push_back(seconds);
      } else if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = seconds;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median CPU seconds per iteration of `name`, or 0 when it did not run.
  double Median(const std::string& name) const {
    if (const auto found = medians_.find(name); found != medians_.end()) return found->second;
    const auto found = samples_.find(name);
    if (found == samples_.end() || found->second.empty()) return 0;
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t mid = times.size() / 2;
    return times.size() % 2 == 1 ? times[mid] : (times[mid - 1] + times[mid]) / 2;
  }

 private:
  std::map<std::string, std::vector<double>> samples_;
  std::map<std::string, double> medians_;
};

void PrintRatio(const char* label, double numerator, double denominator, double limit) {
  if (numerator <= 0 || denominator <= 0) {
    std::printf("  %-46s (not measured)\n", label);
    return;
  }
  const double ratio = numerator / denominator;
  std::printf("  %-46s %6.2fx  (target <= %.0fx) %s\n", label, ratio, limit, ratio <= limit ? "ok" : "OVER");
}

// A ratio shown for information, with no target.
void PrintFigure(const char* label, double numerator, double denominator, const char* note) {
  if (numerator <= 0 || denominator <= 0) {
    std::printf("  %-46s (not measured)\n", label);
    return;
  }
  std::printf("  %-46s %6.2fx  %s\n", label, numerator / denominator, note);
}

void PrintSummary(const SummaryReporter& reporter) {
  std::printf("\nSummary (median CPU time of %d repetitions)\n", kRepetitions);
  std::printf("The check against a plain loop counting line feeds over the same bytes:\n");
  for (const char* input : {"real_c_100k", "real_c_1m", "real_src_100k", "real_src_10m"}) {
    const std::string label = std::string("RunMatchCheck / LineFeedCount, ") + input;
    PrintRatio(label.c_str(), reporter.Median(std::string("RunMatchCheck/") + input),
               reporter.Median(std::string("LineFeedCount/") + input), kMaxCheckToLineFeedRatio);
  }
  PrintFigure("RunMatchCheck / LineFeedCount, dense_c_100k", reporter.Median("RunMatchCheck/dense_c_100k"),
              reporter.Median("LineFeedCount/dense_c_100k"), "(no target: brackets on every line)");
  std::printf("The window's check (check, then diagnostics of the stripped text) against the check alone:\n");
  for (const char* input : {"real_src_100k"}) {
    const std::string label = std::string("CheckAndDiagnose / RunMatchCheck, ") + input;
    PrintRatio(label.c_str(), reporter.Median(std::string("CheckAndDiagnose/") + input),
               reporter.Median(std::string("RunMatchCheck/") + input), kMaxCheckAndDiagnoseToCheckRatio);
  }
  PrintFigure("CheckAndDiagnose / RunMatchCheck, lost_brace_100k", reporter.Median("CheckAndDiagnose/lost_brace_100k"),
              reporter.Median("RunMatchCheck/lost_brace_100k"), "(no target: a problem, the full analysis)");
  PrintFigure("DiagnoseFirst (1 shown), a problem a line / clean lines, 1m", reporter.Median("DiagnoseFirst/problem_lines_1m"),
              reporter.Median("DiagnoseFirst/clean_lines_1m"), "(target <= 3)");
  std::printf("Growth from 100k to 1m:\n");
  for (const char* operation : {"LineFeedCount", "RunMatchCheck", "NumberLines", "StripLineNumbers"}) {
    for (const char* input : {"real_c", "open_parens", "line_feeds"}) {
      const std::string name = std::string(operation) + "/" + input;
      const std::string label = name + " 1m / 100k";
      PrintRatio(label.c_str(), reporter.Median(name + "_1m"), reporter.Median(name + "_100k"), kMaxGrowth);
    }
  }
  // Each trial of the search for a lost brace is a pass over the text; the
  // trials stay capped however many blocks the text has (a trial per block
  // would grow a hundredfold). The records of a 1m text do not fit in the
  // cache, hence twice the growth allowed to the passes above.
  PrintRatio("Diagnose/flat_lost_brace 1m / 100k", reporter.Median("Diagnose/flat_lost_brace_1m"),
             reporter.Median("Diagnose/flat_lost_brace_100k"), 2 * kMaxGrowth);
  std::printf("Growth of real, distinct code from 100k to 10m (100 times the bytes):\n");
  for (const char* operation : {"LineFeedCount", "RunMatchCheck", "NumberLines", "StripLineNumbers"}) {
    const std::string name = std::string(operation) + "/real_src";
    const std::string label = name + " 10m / 100k";
    PrintRatio(label.c_str(), reporter.Median(name + "_10m"), reporter.Median(name + "_100k"), kMaxGrowth * 10);
  }
  // The diagnostics keep a record per line and per bracket, about 5 bytes
  // per input byte: at 10 MB each run takes its memory fresh from the system
  // (page faults), at 100000 bytes from the allocator's free lists.
  PrintFigure("Diagnose/real_src 10m / 100k", reporter.Median("Diagnose/real_src_10m"),
              reporter.Median("Diagnose/real_src_100k"), "(no target: fresh memory at 10m)");
  std::printf("Growth from 1m to 10m, both far larger than the caches:\n");
  for (const char* operation : {"LineFeedCount", "RunMatchCheck", "NumberLines", "StripLineNumbers"}) {
    const std::string name = std::string(operation) + "/real_c";
    const std::string label = name + " 10m / 1m";
    PrintRatio(label.c_str(), reporter.Median(name + "_10m"), reporter.Median(name + "_1m"), kMaxGrowth);
  }
  std::printf(
      "Notes: a 100k input and its result fit in a 1 MB L2 cache, a 1m one does not.\n"
      "On real C the check's work is not proportional to the size: each bracket pass\n"
      "skips quote to quote cheaply and stops at its first unmatched closer, and in\n"
      "ten copies of a text whose quotes do not pair up the pairing shifts from copy\n"
      "to copy. See docs/performance.md.\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of different benchmarks run interleaved in random order, so
  // that a change of load on a shared machine does not fall on one size
  // only; a flag given on the command line comes later and wins.
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  std::vector<char*> args(argv, argv + argc);
  args.insert(args.empty() ? args.end() : args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  const std::vector<Input> inputs = MakeInputs();
  RegisterBenchmarks(inputs);
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(reporter);
  benchmark::Shutdown();
  return 0;
}
