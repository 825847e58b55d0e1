#include "bench/beginners_accuracy.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "bench/accuracy_random.h"
#include "bench/beginners_corpus.h"
#include "bench/beginners_damage.h"
#include "bench/beginners_judge.h"
#include "bench/beginners_labelled.h"
#include "bench/beginners_real_mistakes.h"
#include "bench/beginners_tables.h"
#include "bench/every_bracket.h"
#include "bench/gcc_batch.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace {

constexpr int kKindCount = sizeof kDamageKinds / sizeof kDamageKinds[0];

int PartIndex(Part part) { return part == Part::kDev ? 0 : 1; }

void PrintCensus(const std::vector<Submission>& submissions, const std::string& folder) {
  std::set<std::string> students[2];
  int count[2] = {0, 0};
  for (const Submission& s : submissions) {
    students[PartIndex(s.part)].insert(s.place.student);
    ++count[PartIndex(s.part)];
  }
  std::printf("  %zu submissions of %zu students in %s\n", submissions.size(), students[0].size() + students[1].size(),
              folder.c_str());
  std::printf("  split by student: dev %zu students (%d submissions), held-out %zu students (%d submissions)\n",
              students[0].size(), count[0], students[1].size(), count[1]);
}

// Submissions with a diagnostic although gcc compiles them.
void PrintFalsePositives(const std::vector<Submission>& submissions, const std::vector<bool>& clean) {
  std::vector<std::string> flagged;
  std::vector<Part> parts;
  int count[2] = {0, 0};
  for (std::size_t i = 0; i < submissions.size(); ++i) {
    ++count[PartIndex(submissions[i].part)];
    if (clean[i]) continue;
    flagged.push_back(submissions[i].path);
    parts.push_back(submissions[i].part);
  }
  const std::vector<bool> compiles = GccCompilesEach(flagged);
  int false_positives[2] = {0, 0};
  int flagged_in[2] = {0, 0};
  for (std::size_t i = 0; i < flagged.size(); ++i) {
    ++flagged_in[PartIndex(parts[i])];
    if (compiles[i]) ++false_positives[PartIndex(parts[i])];
  }
  std::printf("\n  false positives: submissions that gcc compiles (%s) and yet draw a diagnostic:\n",
              kBeginnersGccOptions);
  for (const Part part : kParts) {
    const int p = PartIndex(part);
    std::printf("    %-8s %d of %d (%d draw a diagnostic; gcc rejects the other %d)\n", PartName(part),
                false_positives[p], count[p], flagged_in[p], flagged_in[p] - false_positives[p]);
  }
}

// The students' own mistakes: counted, listed by path, judged when kept, and
// judged against the readers' labels.
void MeasureRealMistakes(const std::vector<Submission>& submissions, const BeginnersOptions& options,
                         VerdictSums (&sums)[2]) {
  const std::vector<RealMistake> found = FindRealMistakes(submissions, options.max_edits);
  std::map<std::string, int> dropped;
  int kept[2] = {0, 0};
  for (const RealMistake& m : found) {
    if (m.repair.clear) ++kept[PartIndex(m.broken->part)];
    else ++dropped[m.repair.reason];
  }
  std::printf("\n  real mistakes: %zu submissions with a bracket problem; kept %d (dev %d, held-out %d), the student's\n"
              "  next submission balancing with at most %d clear bracket edits; dropped:\n",
              found.size(), kept[0] + kept[1], kept[0], kept[1], options.max_edits);
  for (const auto& [reason, n] : dropped) std::printf("    %3d  %s\n", n, reason.c_str());
  std::printf("  the submissions (the student's next one after the arrow):\n");
  for (const RealMistake& m : found) {
    std::printf("    %-8s %s -> %s: %s\n", PartName(m.broken->part), m.broken->relative.c_str(),
                m.repaired != nullptr ? m.repaired->relative.c_str() : "(none)",
                m.repair.clear ? "kept" : m.repair.reason.c_str());
    if (m.repair.clear) {
      sums[PartIndex(m.broken->part)].Add(Judge(m.broken->text, m.repair.fix_lines, m.repair.repaired_brackets, ""));
    }
  }
  PrintLabelledMistakes(found, options.labels);
}

// The programs of one part that damage is drawn on.
struct Pool {
  std::vector<const Submission*> programs;
  std::size_t candidates = 0;  // distinct programs that balance and hold a brace
  std::size_t checked = 0;     // of them, those gcc was asked about
};

// Up to `size` programs of `part` that balance, hold a brace and compile, one
// per student and exercise, in an order drawn from `seed`.
Pool DrawPool(const std::vector<Submission>& submissions, const std::vector<bool>& clean, Part part, int size,
              std::uint64_t seed) {
  std::vector<const Submission*> candidates;
  std::set<std::string> texts;
  for (std::size_t i = 0; i < submissions.size(); ++i) {
    const Submission& s = submissions[i];
    if (s.part == part && clean[i] && s.text.find('{') != std::string::npos && texts.insert(s.text).second) {
      candidates.push_back(&s);
    }
  }
  std::uint64_t state = seed ^ (0x9001ULL + static_cast<std::uint64_t>(part));
  for (std::size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[NextRandom(state) % i]);
  Pool pool;
  pool.candidates = candidates.size();
  std::set<std::string> groups;
  constexpr std::size_t kBatch = 64;
  for (std::size_t next = 0; next < candidates.size() && static_cast<int>(pool.programs.size()) < size;) {
    std::vector<const Submission*> batch;
    std::vector<std::string> paths;
    std::set<std::string> batch_groups;
    for (; next < candidates.size() && batch.size() < kBatch; ++next) {
      const std::string group = candidates[next]->place.exercise + "/" + candidates[next]->place.student;
      if (groups.count(group) != 0 || !batch_groups.insert(group).second) continue;
      batch.push_back(candidates[next]);
      paths.push_back(candidates[next]->path);
    }
    const std::vector<bool> compiles = GccCompilesEach(paths);
    pool.checked += paths.size();
    for (std::size_t i = 0; i < batch.size() && static_cast<int>(pool.programs.size()) < size; ++i) {
      if (!compiles[i]) continue;
      pool.programs.push_back(batch[i]);
      groups.insert(batch[i]->place.exercise + "/" + batch[i]->place.student);
    }
  }
  return pool;
}

}  // namespace

void RunBeginners(const BeginnersOptions& options) {
  const auto start = std::chrono::steady_clock::now();
  std::printf("\nBeginners' programs (C-Pack-IPAs: first-year students' C, every submission in order)\n");
  const std::string folder = FindBeginnersFolder(options.folder);
  if (folder.empty()) {
    std::printf("  not found (--beginners DIR, $KESTRINE_BEGINNERS, ~/.cache/kestrine/C-Pack-IPAs): skipped.\n"
                "  docs/diagnostics.md says how to get it.\n");
    return;
  }
  if (!GccAvailable()) {
    std::printf("  gcc not found: skipped (the programs damage is drawn on must compile).\n");
    return;
  }
  const std::vector<Submission> submissions = LoadSubmissions(folder);
  PrintCensus(submissions, folder);
  std::vector<bool> clean(submissions.size());
  for (std::size_t i = 0; i < submissions.size(); ++i) clean[i] = diag::Diagnose(submissions[i].text).empty();
  PrintFalsePositives(submissions, clean);
  VerdictSums real[2];
  MeasureRealMistakes(submissions, options, real);

  Pool pools[2];
  for (const Part part : kParts) {
    pools[PartIndex(part)] = DrawPool(submissions, clean, part, options.pool, options.seed);
  }
  std::printf("\n  drawn damage, seed %llu: of the distinct programs that balance and hold a brace (dev %zu,\n"
              "  held-out %zu), in an order drawn from the seed and one per student and exercise, the first %d of each\n"
              "  part that gcc compiles (dev %zu, held-out %zu, of %zu and %zu checked); per kind and part, one damage\n"
              "  on each program that has a place for it, up to %d\n\n",
              static_cast<unsigned long long>(options.seed), pools[0].candidates, pools[1].candidates, options.pool,
              pools[0].programs.size(), pools[1].programs.size(), pools[0].checked, pools[1].checked,
              options.per_kind);
  PrintVerdictHeader();
  VerdictSums drawn[2];
  for (int k = 0; k < kKindCount; ++k) {
    for (const Part part : kParts) {
      const int p = PartIndex(part);
      std::uint64_t state = options.seed ^ (static_cast<std::uint64_t>(k + 1) << 8) ^ static_cast<std::uint64_t>(p);
      VerdictSums sums;
      for (const Submission* program : pools[p].programs) {
        if (sums.right.total >= options.per_kind) break;
        const std::optional<Damage> damage = DrawDamage(program->text, kDamageKinds[k], state);
        if (!damage) continue;
        sums.Add(Judge(damage->text, damage->fix_lines, BracketsOf(ScanEveryBracket(program->text)), program->text));
      }
      PrintVerdictRow(DamageName(kDamageKinds[k]), part, sums, true);
      drawn[p].Add(sums);
    }
  }
  for (const Part part : kParts) PrintVerdictRow("all drawn", part, drawn[PartIndex(part)], true);
  for (const Part part : kParts) PrintVerdictRow("real mistakes", part, real[PartIndex(part)], false);
  std::printf("\n  (right: the first diagnostic on a line of the fix; high: right when the first diagnostic says high\n"
              "  confidence, and how many do; silent: no diagnostic; all named: every mistake has a diagnostic on its\n"
              "  fix's line; brackets, code: the fix-its of all diagnostics applied together give back the brackets of\n"
              "  the original (of the student's repair for real mistakes), and its code but for blanks; balanced:\n"
              "  nothing left to diagnose after them; fix off: first diagnostics whose fix-it is on another line)\n");
  PrintConfidences(drawn[0], drawn[1]);
  VerdictSums checked[2];
  for (int p = 0; p < 2; ++p) {
    checked[p].Add(drawn[p]);
    checked[p].Add(real[p]);
  }
  PrintFixItCheck(checked[0], checked[1]);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("\n  beginners' part: %.1f s\n", took.count());
}

}  // namespace accuracy
