/*
 * Prepares the benchmark's material: manifest rows become code bases, a code base's folder becomes
 * a corpus of distinct files without diagnostics, and the brackets of those files become a pool
 * from which edits are drawn. Each Mutation keeps only a pointer, an offset and the lines that
 * count as right; the edited text is built on request. Sorted paths and a seeded generator make
 * the same files and arguments give the same edits.
 */
#include "bench/diagnostics_accuracy_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "bench/accuracy_fix_lines.h"
#include "bench/accuracy_random.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/diagnose.h"

namespace accuracy {

namespace fs = std::filesystem;

namespace {

// The size test comes first because the subtraction would wrap for a string shorter than the tail.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

char Bracket(EditKind kind) {
  switch (kind) {
    case EditKind::kDeleteCloseBrace: return '}';
    case EditKind::kDeleteCloseParen: return ')';
    case EditKind::kDeleteCloseSquare: return ']';
    case EditKind::kDeleteOpenBrace:
    case EditKind::kExtraOpenBrace: return '{';
  }
  return '{';
}

}  // namespace

const char* PlaceName(Place place) {
  switch (place) {
    case Place::kCode: return "plain code";
    case Place::kLaterBranch: return "later branch";
    case Place::kMacroBody: return "macro body";
  }
  return "?";
}

namespace {

Place PlaceOf(diag::BracketPlace place) {
  switch (place) {
    case diag::BracketPlace::kCode: return Place::kCode;
    case diag::BracketPlace::kLaterBranch: return Place::kLaterBranch;
    case diag::BracketPlace::kMacroBody: return Place::kMacroBody;
  }
  return Place::kCode;
}

}  // namespace

const char* EditName(EditKind kind) {
  switch (kind) {
    case EditKind::kDeleteCloseBrace: return "deleted '}'";
    case EditKind::kDeleteCloseParen: return "deleted ')'";
    case EditKind::kDeleteCloseSquare: return "deleted ']'";
    case EditKind::kDeleteOpenBrace: return "deleted '{'";
    case EditKind::kExtraOpenBrace: return "extra '{'";
  }
  return "?";
}

std::vector<CodeBase> ReadManifest(const std::string& corpus_dir) {
  std::vector<CodeBase> bases;
  std::ifstream in(fs::path(corpus_dir) / "MANIFEST");
  std::string row;
  while (std::getline(in, row)) {
    std::vector<std::string> fields;
    std::istringstream cells(row);
    for (std::string field; std::getline(cells, field, '\t');) fields.push_back(field);
    // A row that does not split into exactly six tab-separated fields is passed over, which also
    // drops blank lines. getline yields no field after a trailing tab, so a row with an empty
    // folder is dropped too.
    if (fields.size() != 6) continue;
    bases.push_back(CodeBase{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
  }
  return bases;
}

Corpus LoadCorpus(const CodeBase& base) {
  std::vector<std::string> paths;
  std::error_code ec;
  fs::recursive_directory_iterator it(base.folder, fs::directory_options::skip_permission_denied, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->is_directory(ec)) {
      // Has to be set before the loop's increment, which is what would enter the directory.
      if (name == "build" || (!name.empty() && name[0] == '.')) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec) && (EndsWith(name, ".c") || EndsWith(name, ".h"))) {
      paths.push_back(it->path().string());
    }
  }
  // Directory order is unspecified. Sorting fixes which of several identical files is kept, and
  // the positions in the pool that DrawMutations picks from.
  std::sort(paths.begin(), paths.end());
  Corpus corpus;
  corpus.base = base;
  std::set<std::string> seen;
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has its fail bit set without end-of-file, and is left out of
    // all counts.
    if (!in.good() && !in.eof()) continue;
    // Done before the diagnosis, so a flagged file's copies count as duplicates, not as further
    // false positives.
    if (!seen.insert(text).second) {
      ++corpus.duplicates;
      continue;
    }
    if (!diag::Diagnose(text).empty()) {
      corpus.flagged.push_back(path);
      continue;
    }
    // The size must be taken before the next line moves the text away.
    corpus.bytes += text.size();
    corpus.files.push_back(SourceFile{path, std::move(text)});
  }
  return corpus;
}

// Neither edit adds or removes a line end, so line numbers in the edited text match the
// original's. For "if (x) {" with offset 7, the extra brace gives "if (x) { {" and the deletion
// "if (x) ".
std::string Mutation::MutatedText() const {
  std::string text = file->text;
  if (kind == EditKind::kExtraOpenBrace) {
    text.insert(offset + 1, " {");
  } else {
    text.erase(offset, 1);
  }
  return text;
}

// Gathers every matching bracket first, then draws from that pool without repeats. The results
// point into `corpus.files`, so the corpus must outlive them and its file list must not change.
std::vector<Mutation> DrawMutations(const Corpus& corpus, EditKind kind, Place place, int count, std::uint64_t seed) {
  const char bracket = Bracket(kind);
  std::vector<Mutation> pool;
  diag::ScanOptions every;
  every.every_bracket = true;
  for (const SourceFile& file : corpus.files) {
    const diag::ScanResult scan = diag::ScanC(file.text, every);
    const std::vector<diag::PlacedBracket>& tokens = scan.every_bracket;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const diag::PlacedBracket& t = tokens[i];
      if (t.ch != bracket || PlaceOf(t.place) != place) continue;
      Mutation m;
      m.file = &file;
      m.kind = kind;
      m.place = place;
      m.offset = t.at.offset;
      m.line = t.at.line;
      if (kind == EditKind::kExtraOpenBrace) {
        m.first_right = m.last_right = t.at.line;
      } else {
        // `i` indexes the scan's full bracket list, not just the matching brackets, so the
        // neighbours can be looked at as well.
        const LineRange right = DeletedBracketLines(scan, file.text, i);
        m.first_right = right.first;
        m.last_right = right.last;
      }
      pool.push_back(m);
    }
  }
  // Mixes kind and place into the seed so that each combination has its own sequence. Deleting and
  // doubling a '{' share a pool, but their terms are 3 * 256 + 123 = 891 and 4 * 256 + 123 = 1147.
  // The place starts at bit 20, clear of those values.
  std::uint64_t state = seed ^ (static_cast<std::uint64_t>(kind) * 0x100 + static_cast<unsigned char>(bracket)) ^
                        (static_cast<std::uint64_t>(place) << 20);
  std::vector<Mutation> drawn;
  std::set<std::size_t> taken;
  // Ends at `count` or once the whole pool is taken. An empty pool fails the second test at once,
  // so the modulo never divides by zero.
  while (static_cast<int>(drawn.size()) < count && taken.size() < pool.size()) {
    const auto pick = static_cast<std::size_t>(NextRandom(state) % pool.size());
    if (taken.insert(pick).second) drawn.push_back(pool[pick]);
  }
  return drawn;
}

}  // namespace accuracy
