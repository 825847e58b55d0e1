// kestrine-tree-sitter: measures tree-sitter's C grammar as the filter of
// candidate repairs beside kestrine's own statement rules (deepfix_filter.h),
// and its speed beside diag::Diagnose on real C (speed.h). Its size in the
// 32-bit Windows build is size.sh's. Built only with -DKESTRINE_TREE_SITTER=ON,
// after scripts/fetch-tree-sitter.sh.
//
//   kestrine-tree-sitter [--deepfix FILE] [--labels FILE] [--list-dev]
//                        [--corpus DIR] [--speed-files N] [--seconds S]
//                        [--no-candidates] [--no-filter] [--no-speed]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/tree_sitter/deepfix_filter.h"
#include "bench/tree_sitter/speed.h"
#include "bench/tree_sitter/tree_sitter_c.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kestrine-tree-sitter [--deepfix FILE] [--labels FILE] [--list-dev]\n"
               "                            [--corpus DIR] [--speed-files N] [--seconds S]\n"
               "                            [--no-candidates] [--no-filter] [--no-speed]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  accuracy::FilterOptions filter;
  filter.labels = std::string(KESTRINE_SOURCE_DIR) + "/bench/deepfix_labels.tsv";
  accuracy::SpeedOptions speed;
  bool run_filter = true;
  bool run_speed = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--deepfix" && has_value) {
      filter.file = argv[++i];
    } else if (arg == "--labels" && has_value) {
      filter.labels = argv[++i];
    } else if (arg == "--list-dev") {
      filter.list_dev = true;
    } else if (arg == "--corpus" && has_value) {
      speed.corpus = argv[++i];
    } else if (arg == "--speed-files" && has_value) {
      speed.files = std::atoi(argv[++i]);
    } else if (arg == "--seconds" && has_value) {
      speed.seconds = std::atof(argv[++i]);
    } else if (arg == "--no-candidates") {
      filter.candidates = false;
    } else if (arg == "--no-filter") {
      run_filter = false;
    } else if (arg == "--no-speed") {
      run_speed = false;
    } else {
      return Usage();
    }
  }
  std::printf("tree-sitter runtime of the npm package tree-sitter 0.21.1, grammar tree-sitter-c 0.21.4 (ABI %u)\n\n",
              accuracy::TreeSitterC::LanguageVersion());
  if (run_filter) accuracy::RunDeepFixFilter(filter);
  if (run_speed) {
    if (run_filter) std::printf("\n");
    accuracy::RunSpeed(speed);
  }
  return 0;
}
