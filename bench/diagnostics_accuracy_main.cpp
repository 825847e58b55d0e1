// kestrine-accuracy: how often the first diagnostic names the right line.
//
// Deletes one bracket at a time from real, well-indented C (the system's
// headers and this project's own sources), a seeded fixed set of mutations,
// and counts a hit when the first diagnostic's line is the deleted closer's
// partner's line (or the deleted opener's own line). Prints the figures with
// the culprit heuristic (also counting the first diagnostic's notes, which
// say where a missing '{' belongs) and with plain nesting alone, and, on a
// sample of the same mutations of headers that compile on their own, the
// first error line of gcc and clang beside ours.
//
//   kestrine-accuracy [--seed N] [--compiler-sample N] [--no-compilers]
//                     [--misses N] [--headers DIR] [--sources DIR]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/diagnostics_accuracy_compilers.h"
#include "bench/diagnostics_accuracy_corpus.h"
#include "diagnostics/diagnose.h"

namespace {

using accuracy::Corpus;
using accuracy::Mutation;

struct Options {
  std::uint64_t seed = 20261215;
  int compiler_sample = 100;  // per deleted closer kind
  bool compilers = true;
  int misses = 0;             // misses of the heuristic to print
  std::string headers = "/usr/include";
  std::string sources = KESTRINE_SOURCE_DIR;
};

// Mutations drawn per corpus and deleted bracket.
struct Draw {
  char bracket;
  int count;
};
constexpr Draw kDraws[] = {{'}', 1000}, {')', 1000}, {'{', 300}, {'(', 300}, {']', 100}, {'[', 100}};

int FirstLine(const std::string& text, bool indentation) {
  diag::DiagnoseOptions options;
  options.use_indentation = indentation;
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text, options);
  return found.empty() ? 0 : found.front().at.line;
}

// Whether the first diagnostic or its guess is within a line of `line`.
bool FirstNearLine(const std::string& text, int line) {
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text);
  if (found.empty()) return false;
  const diag::Diagnostic& d = found.front();
  auto near = [line](int other) { return other >= line - 1 && other <= line + 1; };
  return near(d.at.line) || (d.has_hint && near(d.hint.line));
}

bool Near(int a, int b) { return a != 0 && a >= b - 1 && a <= b + 1; }

// Whether the first diagnostic or one of its notes is on `line`.
bool FirstNamesLine(const std::string& text, int line) {
  const std::vector<diag::Diagnostic> found = diag::Diagnose(text);
  if (found.empty()) return false;
  const diag::Diagnostic& d = found.front();
  return d.at.line == line || (d.has_other && d.other.line == line) || (d.has_hint && d.hint.line == line);
}

std::string Percent(int hits, int total) {
  if (total == 0) return "   -  ";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%5.1f%%", 100.0 * hits / total);
  return buf;
}

struct Tally {
  int total = 0;
  int ours = 0;
  int with_notes = 0;  // the first diagnostic or one of its notes
  int plain = 0;
};

Tally Measure(const std::vector<Mutation>& mutations, int* misses_to_print) {
  Tally t;
  for (const Mutation& m : mutations) {
    const std::string text = m.MutatedText();
    const int ours = FirstLine(text, true);
    ++t.total;
    if (ours == m.target_line) ++t.ours;
    else if (*misses_to_print > 0) {
      --*misses_to_print;
      std::printf("  miss: %s: deleted '%c' at line %d, want line %d, got %d\n", m.file->path.c_str(), m.bracket,
                  m.line, m.target_line, ours);
    }
    if (FirstNamesLine(text, m.target_line)) ++t.with_notes;
    if (FirstLine(text, false) == m.target_line) ++t.plain;
  }
  return t;
}

void CompareWithCompilers(const Corpus& headers, const Options& options) {
  accuracy::CompilerProbe gcc("gcc");
  accuracy::CompilerProbe clang("clang");
  if (!gcc.Available() || !clang.Available()) {
    std::printf("\ngcc or clang not found: no side-by-side figures.\n");
    return;
  }
  std::printf("\nSide by side, on mutations of system headers that gcc and clang compile on their own\n");
  std::printf("(first error line, -fsyntax-only -x c). Top-1 as above; then how often the first error\n");
  std::printf("(for kestrine: or its guess where the bracket belongs) is within a line of the deletion:\n");
  std::printf("                    top-1 (partner's line)          near the deleted bracket\n");
  std::printf("  deleted      n   kestrine     gcc   clang      kestrine     gcc   clang\n");
  for (char bracket : {'}', ')'}) {
    // The same seeded order as above, keeping headers that compile.
    const std::vector<Mutation> drawn = accuracy::DrawMutations(headers, bracket, 1000000, options.seed);
    int n = 0, ours = 0, by_gcc = 0, by_clang = 0, ours_near = 0, gcc_near = 0, clang_near = 0;
    std::map<const accuracy::SourceFile*, bool> compiles;  // each header checked once
    for (const Mutation& m : drawn) {
      if (n >= options.compiler_sample) break;
      auto known = compiles.find(m.file);
      if (known == compiles.end()) {
        known = compiles.emplace(m.file, gcc.Compiles(m.file->path) && clang.Compiles(m.file->path)).first;
      }
      if (!known->second) continue;
      const std::string text = m.MutatedText();
      ++n;
      if (FirstLine(text, true) == m.target_line) ++ours;
      if (FirstNearLine(text, m.line)) ++ours_near;
      const int gcc_line = gcc.FirstErrorLine(text, m.file->path);
      const int clang_line = clang.FirstErrorLine(text, m.file->path);
      if (gcc_line == m.target_line) ++by_gcc;
      if (clang_line == m.target_line) ++by_clang;
      if (Near(gcc_line, m.line)) ++gcc_near;
      if (Near(clang_line, m.line)) ++clang_near;
    }
    std::printf("  '%c'      %5d     %s  %s  %s        %s  %s  %s\n", bracket, n, Percent(ours, n).c_str(),
                Percent(by_gcc, n).c_str(), Percent(by_clang, n).c_str(), Percent(ours_near, n).c_str(),
                Percent(gcc_near, n).c_str(), Percent(clang_near, n).c_str());
  }
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--seed" && has_value) o->seed = std::strtoull(argv[++i], nullptr, 10);
    else if (arg == "--compiler-sample" && has_value) o->compiler_sample = std::atoi(argv[++i]);
    else if (arg == "--no-compilers") o->compilers = false;
    else if (arg == "--misses" && has_value) o->misses = std::atoi(argv[++i]);
    else if (arg == "--headers" && has_value) o->headers = argv[++i];
    else if (arg == "--sources" && has_value) o->sources = argv[++i];
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // show progress line by line
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: kestrine-accuracy [--seed N] [--compiler-sample N] [--no-compilers] [--misses N]\n"
                 "                         [--headers DIR] [--sources DIR]\n");
    return 2;
  }
  const std::vector<Corpus> corpora = {
      accuracy::LoadCorpus("system headers", {options.headers}, {".h"}, true),
      accuracy::LoadCorpus("project sources", {options.sources}, {".c", ".h", ".cpp"}, false),
  };
  std::printf("kestrine-accuracy: seed %llu; a hit is a first diagnostic on the deleted closer's\n"
              "partner's line, or on the deleted opener's own line.\n\n",
              static_cast<unsigned long long>(options.seed));
  std::printf("  corpus            files  deleted      n   indentation   or its notes   plain nesting\n");
  int misses = options.misses;
  Tally closers, all;
  for (const Corpus& corpus : corpora) {
    for (const Draw& draw : kDraws) {
      const Tally t = Measure(accuracy::DrawMutations(corpus, draw.bracket, draw.count, options.seed), &misses);
      std::printf("  %-16s %6zu    '%c'     %5d        %s         %s          %s\n", corpus.name.c_str(),
                  corpus.files.size(), draw.bracket, t.total, Percent(t.ours, t.total).c_str(),
                  Percent(t.with_notes, t.total).c_str(), Percent(t.plain, t.total).c_str());
      Tally* sums[] = {&all, draw.bracket == '}' || draw.bracket == ')' ? &closers : nullptr};
      for (Tally* s : sums) {
        if (s == nullptr) continue;
        s->total += t.total;
        s->ours += t.ours;
        s->with_notes += t.with_notes;
        s->plain += t.plain;
      }
    }
  }
  for (const auto& [label, t] : {std::pair<const char*, const Tally&>{"deleted } and )", closers},
                                 std::pair<const char*, const Tally&>{"all mutations", all}}) {
    std::printf("  %-16s %6s    %-3s     %5d        %s         %s          %s\n", label, "", "", t.total,
                Percent(t.ours, t.total).c_str(), Percent(t.with_notes, t.total).c_str(),
                Percent(t.plain, t.total).c_str());
  }
  for (const Corpus& corpus : corpora) {
    std::printf("  %s left out: %d not clean to begin with, %d C++, %d copies\n", corpus.name.c_str(),
                corpus.not_clean, corpus.not_c, corpus.duplicates);
  }
  if (options.compilers) CompareWithCompilers(corpora[0], options);
  return 0;
}
