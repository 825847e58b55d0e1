/*
 * Measures the diagnostics against the repairs that students made themselves. The CSV is parsed
 * into pairs, the broken programs with a bracket problem become mistakes, and those with a clear
 * repair are judged and summed. The sums, counts and kept numbers are arrays of two slots, which
 * PartIndex maps a part to, so the development and held-out results stay apart up to the printed
 * tables.
 */
#include "bench/tracer_accuracy.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

#include "bench/beginners_real_mistakes.h"
#include "bench/beginners_tables.h"
#include "bench/tracer_corpus.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace {

// Any part other than kDev lands in slot 1.
int PartIndex(Part part) { return part == Part::kDev ? 0 : 1; }

// Ranges are joined by commas, and a range of one line is written as a single number: 3 to 3 and 5
// to 7 give "3,5-7".
std::string LinesText(const std::vector<LineRange>& lines) {
  std::string text;
  for (const LineRange& r : lines) {
    if (!text.empty()) text += ",";
    text += std::to_string(r.first);
    if (r.last != r.first) text += "-" + std::to_string(r.last);
  }
  return text;
}

}  // namespace

void RunTracer(const TracerOptions& options) {
  // A steady clock does not jump when the system time is set; the time covers reading and parsing
  // as well as judging.
  const auto start = std::chrono::steady_clock::now();
  std::printf("\nBeginners' programs (TRACER: first-year students' C and the version that compiled, IIT Kanpur)\n");
  const std::string file = FindTracerFile(options.file);
  // A missing set is no failure: the run says so and returns before anything is judged.
  if (file.empty()) {
    std::printf("  not found (--tracer FILE, $KESTRINE_TRACER, ~/.cache/kestrine/tracer): skipped.\n"
                "  docs/diagnostics.md says how to get it.\n");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<TracerPair> pairs = ParseTracerPairs(csv, file);
  int count[2] = {0, 0};
  int kept[2] = {0, 0};
  std::vector<RealMistake> found;
  for (const TracerPair& p : pairs) {
    // Counted before the filter, so these totals cover all the parsed programs, not just the ones
    // with a bracket problem.
    ++count[PartIndex(p.broken.part)];
    if (!HasBracketProblem(diag::Diagnose(p.broken.text))) continue;
    found.push_back(MistakeOf(p.broken, &p.repaired, options.max_edits));
  }
  std::map<std::string, int> dropped;
  VerdictSums sums[2];
  std::vector<std::string> misses;
  for (const RealMistake& m : found) {
    // Without a clear repair there is no truth to judge against, so the program is only tallied
    // under its reason and stays out of the sums.
    if (!m.repair.clear) {
      ++dropped[m.repair.reason];
      continue;
    }
    const int part = PartIndex(m.broken->part);
    ++kept[part];
    const Verdict v = Judge(m.broken->text, m.repair.fix_lines, m.repair.repaired_brackets, "");
    sums[part].Add(v);
    // Only misses of the development part are written down; held-out programs show up in the
    // totals alone.
    if (part == 0 && !v.right) {
      misses.push_back(m.broken->relative + ": first diagnostic at line " + std::to_string(v.first_line) + " (" +
                       ConfidenceName(v.confidence) + "), the student's edits on lines " +
                       LinesText(m.repair.fix_lines));
    }
  }
  // Each found mistake was either kept or dropped, so the kept number and the dropped counts
  // printed below add up to found.size().
  std::printf("  %zu programs in %s, split by id: dev %d, held-out %d;\n"
              "  with a bracket problem: %zu; kept %d (dev %d, held-out %d), the compiling version balancing\n"
              "  with at most %d clear bracket edits; dropped:\n",
              pairs.size(), file.c_str(), count[0], count[1], found.size(), kept[0] + kept[1], kept[0], kept[1],
              options.max_edits);
  for (const auto& [reason, n] : dropped) std::printf("    %3d  %s\n", n, reason.c_str());
  std::printf("\n");
  PrintVerdictHeader();
  for (const Part part : kParts) PrintVerdictRow("student's repair", part, sums[PartIndex(part)], false);
  std::printf("\n  (right: the first diagnostic on a line of the student's bracket edits; the other columns as in\n"
              "  the table above; the truth is what made the program compile, which a teacher may place elsewhere)\n");
  PrintConfidences(sums[0], sums[1]);
  PrintFixItCheck(sums[0], sums[1]);
  // The misses are gathered in any case; the option decides only whether they are printed.
  if (options.list_dev_misses) {
    std::printf("\n  dev misses (%zu):\n", misses.size());
    for (const std::string& m : misses) std::printf("    %s\n", m.c_str());
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("\n  TRACER part: %.1f s\n", took.count());
}

}  // namespace accuracy
