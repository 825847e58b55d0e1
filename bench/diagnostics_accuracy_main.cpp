// kestrine-accuracy: how often the first diagnostic names the line where the
// user must type, on real C that this project did not write.
//
// The code bases are Debian source packages of different brace and
// indentation styles, fetched by scripts/fetch-corpus.sh (see
// diagnostics_accuracy_corpus.h for what counts as right). For each code base
// and each kind of edit a seeded, fixed set of edits is drawn; the first
// diagnostic of each edited file is judged as the output shows it (the guess's
// place first when it is at least of medium confidence). Printed: the figures
// per code base, per kind, per confidence of the first diagnostic, for the
// code bases the diagnostics were tuned on ("dev") and the others
// ("held-out") apart; how many first diagnostics have a fix-it elsewhere
// than on the line they are shown at (none should); the unmodified files
// that draw a diagnostic (false positives); and, on edits of files that gcc
// and clang compile on their own, the line of the compilers' first error
// beside ours, by the same rule. Then the beginners' programs, apart: the
// submissions of C-Pack-IPAs (beginners_accuracy.h) and the DeepFix set's
// programs that fail to compile (deepfix_accuracy.h) and the TRACER set's
// programs beside the versions that compiled (tracer_accuracy.h).
//
//   kestrine-accuracy [--corpus DIR] [--seed N] [--per-kind N] [--per-place N]
//                     [--compiler-sample N] [--no-compilers] [--misses N] [--only NAME] [--flagged]
//                     [--beginners DIR] [--beginners-only] [--no-beginners]
//                     [--beginners-per-kind N] [--beginners-pool N] [--beginners-labels FILE]
//                     [--deepfix FILE] [--deepfix-labels FILE] [--tracer FILE] [--dev-misses]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/beginners_accuracy.h"
#include "bench/deepfix_accuracy.h"
#include "bench/tracer_accuracy.h"
#include "bench/diagnostics_accuracy_compilers.h"
#include "bench/diagnostics_accuracy_corpus.h"
#include "bench/diagnostics_accuracy_score.h"

namespace {

using accuracy::Corpus;
using accuracy::Mutation;
using accuracy::Tally;

struct Options {
  std::string corpus;
  std::uint64_t seed = 20261215;
  int per_kind = 200;         // edits per code base and kind in plain code
  int per_place = 60;         // ... in later branches, and in macro bodies
  int compiler_sample = 10;   // edits per code base and kind, for gcc and clang
  bool compilers = true;
  int misses = 0;             // misses to print
  std::string only;           // one code base's name, or all
  bool flagged = false;       // list the false positives
  bool professional = true;   // the code bases
  bool beginners = true;      // the beginners' programs
  accuracy::BeginnersOptions beginner;
  accuracy::DeepFixOptions deepfix;
  accuracy::TracerOptions tracer;
};

constexpr int kKinds = sizeof accuracy::kEditKinds / sizeof accuracy::kEditKinds[0];
constexpr int kPlaces = sizeof accuracy::kPlaces / sizeof accuracy::kPlaces[0];
constexpr int kConfidences = 4;

// The figures of one code base (or a sum of them).
struct Figures {
  Tally kind[kKinds];
  Tally place[kPlaces];
  Tally kind_place[kKinds][kPlaces];
  Tally strict[kKinds];  // right only on the deleted bracket's own line
  Tally plain[kKinds];   // without the indentation
  Tally confidence[kConfidences];
  int silent = 0;        // edited files with no diagnostic at all
  Tally fix_on_line;     // first diagnostics with a fix-it: it begins on the line they are shown at
  int files = 0;
  int flagged = 0;

  Tally All() const {
    Tally t;
    for (const Tally& k : kind) t.Add(k);
    return t;
  }
  void Add(const Figures& o) {
    for (int k = 0; k < kKinds; ++k) {
      kind[k].Add(o.kind[k]);
      strict[k].Add(o.strict[k]);
      plain[k].Add(o.plain[k]);
      for (int p = 0; p < kPlaces; ++p) kind_place[k][p].Add(o.kind_place[k][p]);
    }
    for (int p = 0; p < kPlaces; ++p) place[p].Add(o.place[p]);
    for (int c = 0; c < kConfidences; ++c) confidence[c].Add(o.confidence[c]);
    silent += o.silent;
    fix_on_line.Add(o.fix_on_line);
    files += o.files;
    flagged += o.flagged;
  }
};

// Edits drawn per code base and kind at `place`.
int DrawCount(const Options& options, accuracy::Place place) {
  return place == accuracy::Place::kCode ? options.per_kind : options.per_place;
}

Figures Measure(const Corpus& corpus, const Options& options, int* misses) {
  Figures f;
  f.files = static_cast<int>(corpus.Total());
  f.flagged = static_cast<int>(corpus.flagged.size());
  for (int k = 0; k < kKinds; ++k) {
    for (int p = 0; p < kPlaces; ++p) {
      const accuracy::Place place = accuracy::kPlaces[p];
      for (const Mutation& m : accuracy::DrawMutations(corpus, accuracy::kEditKinds[k], place,
                                                       DrawCount(options, place), options.seed)) {
        const std::string text = m.MutatedText();
        const accuracy::FirstReport ours = accuracy::FirstDiagnostic(text);
        const bool hit = m.Right(ours.line);
        f.kind[k].Add(hit);
        f.place[p].Add(hit);
        f.kind_place[k][p].Add(hit);
        if (ours.line == 0) ++f.silent;
        if (ours.has_fix) f.fix_on_line.Add(ours.fix_on_line);
        f.strict[k].Add(ours.line == m.line);
        f.plain[k].Add(m.Right(accuracy::FirstDiagnostic(text, false).line));
        f.confidence[static_cast<int>(ours.confidence)].Add(hit);
        if (!hit && *misses > 0) {
          --*misses;
          std::printf("  miss: %s:%d: %s in %s, fix on lines %d-%d, first diagnostic on %d (%s)\n",
                      m.file->path.c_str(), m.line, accuracy::EditName(m.kind), accuracy::PlaceName(m.place),
                      m.first_right, m.last_right, ours.line, accuracy::ConfidenceName(ours.confidence));
        }
      }
    }
  }
  return f;
}

void PrintRow(const char* name, const std::string& label, const Figures& f) {
  std::printf("  %-10s %-9s %5d %5d", name, label.c_str(), f.files, f.flagged);
  for (const Tally& k : f.kind) std::printf("  %s", k.Percent().c_str());
  std::printf(" ");
  for (const Tally& p : f.place) std::printf("  %s", p.Percent().c_str());
  const Tally all = f.All();
  std::printf("   %s %6d %5.1f%%\n", all.Percent().c_str(), all.total,
              all.total > 0 ? 100.0 * f.silent / all.total : 0.0);
}

void PrintHeader() {
  std::printf("  %-10s %-9s %5s %5s", "code base", "set", "files", "FP");
  for (const char* label : {"  '}'", "  ')'", "  ']'", "  '{'", "+'{'"}) std::printf("  %6s", label);
  std::printf(" ");
  for (const char* label : {" code", "branch", " macro"}) std::printf("  %6s", label);
  std::printf("   %6s %6s %6s\n", "all", "n", "silent");
}

// One figure per place, with its count, and the line's end.
void PrintPlaces(const Tally (&places)[kPlaces]) {
  for (const Tally& p : places) std::printf(" %6s (%4d)", p.Percent().c_str(), p.total);
  std::printf("\n");
}

// Per kind and place, over all code bases.
void PrintKindsByPlace(const Figures& total) {
  std::printf("\n  %-12s %6s %8s %20s %14s", "edit", "n", "right", "on the bracket's line", "plain nesting");
  for (const accuracy::Place place : accuracy::kPlaces) std::printf(" %13s", accuracy::PlaceName(place));
  std::printf("\n");
  for (int k = 0; k < kKinds; ++k) {
    std::printf("  %-12s %6d   %s %20s %14s", accuracy::EditName(accuracy::kEditKinds[k]), total.kind[k].total,
                total.kind[k].Percent().c_str(), total.strict[k].Percent().c_str(), total.plain[k].Percent().c_str());
    PrintPlaces(total.kind_place[k]);
  }
  std::printf("  %-12s %6d   %s %20s %14s", "all", total.All().total, total.All().Percent().c_str(), "", "");
  PrintPlaces(total.place);
}

// The compilers' first error beside ours, on edits of files that compile on
// their own (the code base's root, include/ and src/ searched for headers).
void CompareWithCompilers(const std::vector<Corpus>& corpora, const Options& options) {
  accuracy::CompilerProbe gcc("gcc");
  accuracy::CompilerProbe clang("clang");
  if (!gcc.Available() || !clang.Available()) {
    std::printf("\ngcc or clang not found: no side-by-side figures.\n");
    return;
  }
  constexpr int kMaxCompileChecks = 24;  // files tried per code base
  Tally ours[kKinds], by_gcc[kKinds], by_clang[kKinds];
  std::printf("\nBeside gcc and clang (-fsyntax-only -x c, first error line), same edits and rule, on files\n"
              "that both compile on their own:\n");
  for (const Corpus& corpus : corpora) {
    const std::string root = corpus.base.folder;
    const std::vector<std::string> dirs = {root, root + "/include", root + "/src", root + "/lib"};
    std::map<const accuracy::SourceFile*, bool> compiles;
    int checks = 0;
    int sampled = 0;
    for (int k = 0; k < kKinds; ++k) {
      int n = 0;
      for (const Mutation& m : accuracy::DrawMutations(corpus, accuracy::kEditKinds[k], accuracy::Place::kCode, 100000,
                                                       options.seed + 1)) {
        if (n >= options.compiler_sample) break;
        auto known = compiles.find(m.file);
        if (known == compiles.end()) {
          if (checks >= kMaxCompileChecks) continue;
          ++checks;
          known = compiles.emplace(m.file, gcc.Compiles(m.file->path, dirs) && clang.Compiles(m.file->path, dirs)).first;
        }
        if (!known->second) continue;
        ++n;
        const std::string text = m.MutatedText();
        ours[k].Add(m.Right(accuracy::FirstDiagnostic(text).line));
        by_gcc[k].Add(m.Right(gcc.FirstErrorLine(text, m.file->path, dirs)));
        by_clang[k].Add(m.Right(clang.FirstErrorLine(text, m.file->path, dirs)));
      }
      sampled += n;
    }
    int good = 0;
    for (const auto& [file, ok] : compiles) good += ok ? 1 : 0;
    std::printf("  %-10s %d of %d files tried compile; %d edits\n", corpus.base.name.c_str(), good, checks, sampled);
  }
  std::printf("  %-12s %6s %9s %7s %7s\n", "edit", "n", "kestrine", "gcc", "clang");
  Tally sums[3];
  for (int k = 0; k < kKinds; ++k) {
    std::printf("  %-12s %6d    %s  %s  %s\n", accuracy::EditName(accuracy::kEditKinds[k]), ours[k].total,
                ours[k].Percent().c_str(), by_gcc[k].Percent().c_str(), by_clang[k].Percent().c_str());
    sums[0].Add(ours[k]);
    sums[1].Add(by_gcc[k]);
    sums[2].Add(by_clang[k]);
  }
  std::printf("  %-12s %6d    %s  %s  %s\n", "all", sums[0].total, sums[0].Percent().c_str(),
              sums[1].Percent().c_str(), sums[2].Percent().c_str());
}

// The unmodified files that draw a diagnostic, each with the line of its
// first diagnostic and of gcc's first error (0: none, or not in the file,
// such as a missing header), to tell a real slip from a false alarm.
void ListFlagged(const std::vector<Corpus>& corpora) {
  const accuracy::CompilerProbe gcc("gcc");
  for (const Corpus& c : corpora) {
    const std::string root = c.base.folder;
    const std::vector<std::string> dirs = {root, root + "/include", root + "/src", root + "/lib"};
    for (const std::string& path : c.flagged) {
      std::ifstream in(path, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      const int ours = accuracy::FirstDiagnostic(text).line;
      const int theirs = gcc.Available() ? gcc.FirstErrorLine(text, path, dirs) : 0;
      std::printf("    %s: first diagnostic on line %d, gcc's first error on line %d\n", path.c_str(), ours, theirs);
    }
  }
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--corpus" && has_value) o->corpus = argv[++i];
    else if (arg == "--seed" && has_value) o->seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--per-kind" && has_value) o->per_kind = std::atoi(argv[++i]);
    else if (arg == "--per-place" && has_value) o->per_place = std::atoi(argv[++i]);
    else if (arg == "--compiler-sample" && has_value) o->compiler_sample = std::atoi(argv[++i]);
    else if (arg == "--no-compilers") o->compilers = false;
    else if (arg == "--misses" && has_value) o->misses = std::atoi(argv[++i]);
    else if (arg == "--only" && has_value) o->only = argv[++i];
    else if (arg == "--flagged") o->flagged = true;
    else if (arg == "--beginners" && has_value) o->beginner.folder = argv[++i];
    else if (arg == "--beginners-only") o->professional = false;
    else if (arg == "--no-beginners") o->beginners = false;
    else if (arg == "--beginners-per-kind" && has_value) o->beginner.per_kind = std::atoi(argv[++i]);
    else if (arg == "--beginners-pool" && has_value) o->beginner.pool = std::atoi(argv[++i]);
    else if (arg == "--beginners-labels" && has_value) o->beginner.labels = argv[++i];
    else if (arg == "--deepfix" && has_value) o->deepfix.file = argv[++i];
    else if (arg == "--deepfix-labels" && has_value) o->deepfix.labels = argv[++i];
    else if (arg == "--tracer" && has_value) o->tracer.file = argv[++i];
    else if (arg == "--dev-misses") o->deepfix.list_dev_misses = o->tracer.list_dev_misses = true;
    else return false;
  }
  return true;
}

std::string DefaultCorpus() {
  if (const char* dir = std::getenv("KESTRINE_CORPUS_DIR")) return dir;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.cache/kestrine/corpus";
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // show progress line by line
  Options options;
  options.corpus = DefaultCorpus();
  options.beginner.labels = KESTRINE_SOURCE_DIR "/bench/beginners_labels.tsv";
  options.deepfix.labels = KESTRINE_SOURCE_DIR "/bench/deepfix_labels.tsv";
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: kestrine-accuracy [--corpus DIR] [--seed N] [--per-kind N] [--per-place N]\n"
                 "                         [--compiler-sample N] [--no-compilers] [--misses N] [--only NAME]\n"
                 "                         [--flagged] [--beginners DIR] [--beginners-only] [--no-beginners]\n"
                 "                         [--beginners-per-kind N] [--beginners-pool N] [--beginners-labels FILE]\n"
                 "                         [--deepfix FILE] [--deepfix-labels FILE] [--tracer FILE] [--dev-misses]\n");
    return 2;
  }
  options.beginner.seed = options.seed;
  if (!options.professional) {
    accuracy::RunBeginners(options.beginner);
    accuracy::RunDeepFix(options.deepfix);
    accuracy::RunTracer(options.tracer);
    return 0;
  }
  const std::vector<accuracy::CodeBase> bases = accuracy::ReadManifest(options.corpus);
  if (bases.empty()) {
    std::fprintf(stderr, "kestrine-accuracy: no code bases in %s/MANIFEST (scripts/fetch-corpus.sh fetches them)\n",
                 options.corpus.c_str());
    return 2;
  }
  std::printf("kestrine-accuracy: seed %llu; per code base and kind, %d edits in plain code and %d in each of\n"
              "later branches and macro bodies. Right: the first diagnostic's first line is where the fix goes\n"
              "(the deleted bracket's gap, the extra brace's line).\n\n",
              static_cast<unsigned long long>(options.seed), options.per_kind, options.per_place);
  PrintHeader();
  std::vector<Corpus> corpora;
  std::map<std::string, Figures> by_set;
  Figures total;
  int misses = options.misses;
  for (const accuracy::CodeBase& base : bases) {
    if (!options.only.empty() && base.name != options.only) continue;
    corpora.push_back(accuracy::LoadCorpus(base));
    const Figures f = Measure(corpora.back(), options, &misses);
    PrintRow(base.name.c_str(), base.set, f);
    by_set[base.set].Add(f);
    total.Add(f);
  }
  for (const auto& [set, f] : by_set) PrintRow("", set, f);
  PrintRow("all", "", total);

  std::printf("\n  (columns: deleted '}' ')' ']' '{', and an extra '{'; the places of the edits: plain code, a\n"
              "  conditional's later branch, a macro body; FP: unmodified files with a diagnostic; silent: edited\n"
              "  files with no diagnostic at all)\n");
  PrintKindsByPlace(total);
  std::printf("\n  edited files with no diagnostic: %d of %d (%.2f%%)\n", total.silent, total.All().total,
              total.All().total > 0 ? 100.0 * total.silent / total.All().total : 0.0);
  std::printf("  first diagnostics whose fix-it is not on the line they are shown at: %d of %d with a fix-it\n",
              total.fix_on_line.total - total.fix_on_line.right, total.fix_on_line.total);
  std::printf("\n  first diagnostic's confidence      n    right\n");
  for (int c = kConfidences - 1; c >= 0; --c) {
    std::printf("  %-30s %6d   %s\n", accuracy::ConfidenceName(static_cast<diag::Confidence>(c)),
                total.confidence[c].total, total.confidence[c].Percent().c_str());
  }
  std::printf("\n  false positives: %d of %d unmodified files draw a diagnostic (%.2f%%)\n", total.flagged,
              total.files, total.files > 0 ? 100.0 * total.flagged / total.files : 0.0);
  if (options.flagged) ListFlagged(corpora);
  std::printf("\n  code bases (Debian source packages):\n");
  for (const Corpus& c : corpora) {
    std::printf("    %-10s %-9s %-22s %-26s %5zu files, %6.1f MB clean; %s\n", c.base.name.c_str(), c.base.set.c_str(),
                c.base.package.c_str(), c.base.version.c_str(), c.Total(), static_cast<double>(c.bytes) / 1e6, c.base.style.c_str());
  }
  if (options.beginners) {
    accuracy::RunBeginners(options.beginner);
    accuracy::RunDeepFix(options.deepfix);
    accuracy::RunTracer(options.tracer);
  }
  if (options.compilers) CompareWithCompilers(corpora, options);
  return 0;
}
