#include "bench/diagnostics_accuracy_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "diagnostics/bracket_matcher.h"
#include "diagnostics/c_scanner.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// SplitMix64: the same numbers on every platform and library.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

Corpus LoadCorpus(const std::string& name, const std::vector<std::string>& roots,
                  const std::vector<std::string>& extensions, bool c_only) {
  std::vector<std::string> paths;
  for (const std::string& root : roots) {
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const std::string base = it->path().filename().string();
      if (it->is_directory(ec)) {
        if (base == "build" || base == "c++" || (!base.empty() && base[0] == '.')) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file(ec)) continue;
      for (const std::string& ext : extensions) {
        if (EndsWith(base, ext)) {
          paths.push_back(it->path().string());
          break;
        }
      }
    }
  }
  std::sort(paths.begin(), paths.end());
  Corpus corpus;
  corpus.name = name;
  std::set<std::string> seen;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) continue;
    if (!seen.insert(text).second) {
      ++corpus.duplicates;
      continue;
    }
    if (c_only && (text.find("namespace") != std::string::npos || text.find("template") != std::string::npos)) {
      ++corpus.not_c;
      continue;
    }
    if (!diag::Diagnose(text).empty()) {
      ++corpus.not_clean;
      continue;
    }
    corpus.files.push_back(SourceFile{path, std::move(text)});
  }
  return corpus;
}

std::string Mutation::MutatedText() const {
  std::string text = file->text;
  text.erase(offset, 1);
  return text;
}

std::vector<Mutation> DrawMutations(const Corpus& corpus, char bracket, int count, std::uint64_t seed) {
  std::vector<Mutation> pool;
  for (const SourceFile& file : corpus.files) {
    const diag::ScanResult scan = diag::ScanC(file.text);
    const diag::MatchResult match = diag::MatchBrackets(scan.brackets);
    for (std::size_t i = 0; i < scan.brackets.size(); ++i) {
      const diag::BracketToken& t = scan.brackets[i];
      if (t.ch != bracket) continue;
      Mutation m;
      m.file = &file;
      m.offset = t.at.offset;
      m.bracket = t.ch;
      m.line = t.at.line;
      const int partner = match.partner[i];
      m.target_line = diag::IsOpener(t.ch) ? t.at.line : scan.brackets[static_cast<std::size_t>(partner)].at.line;
      pool.push_back(m);
    }
  }
  std::uint64_t state = seed ^ static_cast<unsigned char>(bracket);
  std::vector<Mutation> drawn;
  std::set<std::size_t> taken;
  while (static_cast<int>(drawn.size()) < count && taken.size() < pool.size()) {
    const auto pick = static_cast<std::size_t>(Next(state) % pool.size());
    if (taken.insert(pick).second) drawn.push_back(pool[pick]);
  }
  return drawn;
}

}  // namespace accuracy
