// The material of the diagnostics accuracy benchmark: real C code bases,
// their clean files, and a seeded, fixed set of one-bracket edits of them.
//
// The code bases are listed in a MANIFEST written by scripts/fetch-corpus.sh
// (name, set, style, package, version, folder). A file takes part in the
// edits only when the diagnostics find nothing wrong in it, so every problem
// after an edit is the edit's doing; the files that are not clean to begin
// with are the false positives, counted apart.
//
// An edit deletes one bracket or doubles a '{' (" {" written after it). Its
// right answer is where the user must type: for a deletion, where the
// bracket must be inserted again (DeletedBracketLines, accuracy_fix_lines.h:
// any line from the code before the deleted bracket to the code after it,
// or beyond brackets of its kind right next to it); for a doubled '{', the
// line of the extra brace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace accuracy {

struct CodeBase {
  std::string name;     // "git"
  std::string set;      // "dev" or "held-out"
  std::string style;    // "K&R, tabs (Linux kernel style)"
  std::string package;  // the Debian source package
  std::string version;  // as fetched
  std::string folder;
};

// The code bases of `corpus_dir`/MANIFEST, in its order; empty when the
// manifest is missing or unreadable.
std::vector<CodeBase> ReadManifest(const std::string& corpus_dir);

struct SourceFile {
  std::string path;
  std::string text;
};

struct Corpus {
  CodeBase base;
  std::vector<SourceFile> files;         // clean files, sorted by path
  std::vector<std::string> flagged;      // files with a diagnostic although unmodified
  int duplicates = 0;                    // files left out as copies of an earlier one
  std::uint64_t bytes = 0;               // of the clean files
  std::size_t Total() const { return files.size() + flagged.size(); }
};

// The .c and .h files under the code base's folder, sorted, each content
// once; directories named "build" or starting with '.' are left out.
Corpus LoadCorpus(const CodeBase& base);

enum class EditKind : std::uint8_t { kDeleteCloseBrace, kDeleteCloseParen, kDeleteCloseSquare, kDeleteOpenBrace, kExtraOpenBrace };
constexpr EditKind kEditKinds[] = {EditKind::kDeleteCloseBrace, EditKind::kDeleteCloseParen,
                                   EditKind::kDeleteCloseSquare, EditKind::kDeleteOpenBrace,
                                   EditKind::kExtraOpenBrace};
const char* EditName(EditKind kind);  // "deleted '}'", "extra '{'"

// Where an edited bracket stands (see diag::BracketPlace).
enum class Place : std::uint8_t { kCode, kLaterBranch, kMacroBody };
constexpr Place kPlaces[] = {Place::kCode, Place::kLaterBranch, Place::kMacroBody};
const char* PlaceName(Place place);  // "plain code", "later branch", "macro body"

struct Mutation {
  const SourceFile* file = nullptr;
  EditKind kind = EditKind::kDeleteCloseBrace;
  Place place = Place::kCode;
  std::uint32_t offset = 0;  // of the deleted bracket, or of the '{' that is doubled
  int line = 0;              // of that bracket
  int first_right = 0;       // the lines where the fix goes: first_right..last_right
  int last_right = 0;

  std::string MutatedText() const;
  bool Right(int reported_line) const { return reported_line >= first_right && reported_line <= last_right; }
};

// Up to `count` distinct edits of `kind` at brackets of `place` in the
// corpus, in a fixed order given by `seed`. Every bracket of code is a
// candidate: in every branch of a conditional and in "#define" bodies too
// (brackets of other directives and of "#if 0" text are not).
std::vector<Mutation> DrawMutations(const Corpus& corpus, EditKind kind, Place place, int count, std::uint64_t seed);

}  // namespace accuracy
