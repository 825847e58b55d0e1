/*
 * Finds the DeepFix CSV, reads it whole, parses it into programs and runs the diagnostics on each.
 * Those that draw a report are gathered and passed on to be judged against the readers' labels,
 * while the counts per part go to standard output. When the CSV is not found, the part prints a
 * notice and returns, so the caller's run goes on.
 */
#include "bench/deepfix_accuracy.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "bench/beginners_labelled.h"
#include "bench/beginners_real_mistakes.h"
#include "bench/deepfix_corpus.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

void RunDeepFix(const DeepFixOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  std::printf("\nBeginners' programs (DeepFix: first-year students' C that fails to compile, IIT Kanpur)\n");
  const std::string file = FindDeepFixFile(options.file);
  if (file.empty()) {
    std::printf("  not found (--deepfix FILE, $KESTRINE_DEEPFIX, ~/.cache/kestrine/CompilationErrorCategory): "
                "skipped.\n  docs/diagnostics.md says how to get it.\n");
    return;
  }
  std::ifstream in(file, std::ios::binary);
  const std::string csv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::vector<Submission> programs = ParseDeepFixPrograms(csv, file);
  std::vector<RealMistake> found;
  int count[2] = {0, 0};
  int broken[2] = {0, 0};
  for (const Submission& p : programs) {
    // Index 0 is dev; every other part is counted as held-out.
    const int part = p.part == Part::kDev ? 0 : 1;
    ++count[part];
    if (diag::Diagnose(p.text).empty()) continue;
    ++broken[part];
    RealMistake m;
    // Points into `programs`, which must stay alive and unchanged until PrintLabelledMistakes
    // returns.
    m.broken = &p;
    found.push_back(m);
  }
  std::printf("  %zu programs in %s, split by id: dev %d, held-out %d;\n"
              "  with a bracket problem: %zu (dev %d, held-out %d)\n",
              programs.size(), file.c_str(), count[0], count[1], found.size(), broken[0], broken[1]);
  PrintLabelledMistakes(found, options.labels, options.list_dev_misses);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("\n  DeepFix part: %.1f s\n", took.count());
}

}  // namespace accuracy
