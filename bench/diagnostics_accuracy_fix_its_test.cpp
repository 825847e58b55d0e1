// The edits of the accuracy run (a smaller draw of them: a few per code
// base, kind of edit and place), diagnosed: the first diagnostic's fix-it
// begins on the line the diagnostic is shown at, on every one of them. Real
// C that this project did not write (scripts/fetch-corpus.sh; the folder in
// $KESTRINE_CORPUS_DIR, else ~/.cache/kestrine/corpus).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/diagnostics_accuracy_corpus.h"
#include "bench/diagnostics_accuracy_score.h"

namespace accuracy {
namespace {

std::string CorpusDir() {
  if (const char* dir = std::getenv("KESTRINE_CORPUS_DIR"); dir != nullptr && *dir != '\0') return dir;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.cache/kestrine/corpus";
}

TEST(AccuracyEdits, TheFirstFixItIsOnTheLineTheProblemIsShownAt) {
  constexpr int kPerPlace = 8;
  constexpr std::uint64_t kSeed = 20261215;
  const std::vector<CodeBase> bases = ReadManifest(CorpusDir());
  ASSERT_FALSE(bases.empty()) << "no corpus in " << CorpusDir() << ": run scripts/fetch-corpus.sh";
  int edits = 0;
  int with_fix = 0;
  std::vector<std::string> elsewhere;
  for (const CodeBase& base : bases) {
    const Corpus corpus = LoadCorpus(base);
    for (const EditKind kind : kEditKinds) {
      for (const Place place : kPlaces) {
        for (const Mutation& m : DrawMutations(corpus, kind, place, kPerPlace, kSeed)) {
          const FirstReport first = FirstDiagnostic(m.MutatedText());
          ++edits;
          if (!first.has_fix) continue;
          ++with_fix;
          if (!first.fix_on_line) {
            elsewhere.push_back(m.file->path + ":" + std::to_string(m.line) + ": " + EditName(kind) + ", shown on line " +
                                std::to_string(first.line));
          }
        }
      }
    }
  }
  std::printf("fix-its: %d edits, %d first diagnostics with a fix-it, %zu of them elsewhere\n", edits, with_fix,
              elsewhere.size());
  EXPECT_GT(with_fix, edits / 2);
  for (std::size_t i = 0; i < elsewhere.size() && i < 20; ++i) ADD_FAILURE() << elsewhere[i];
  EXPECT_TRUE(elsewhere.empty());
}

}  // namespace
}  // namespace accuracy
