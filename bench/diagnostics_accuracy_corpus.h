// The material of the diagnostics accuracy benchmark: well-formed C files,
// and a seeded, fixed set of one-bracket deletions from them.
//
// A file takes part only when the diagnostics find nothing wrong in it, so
// every problem after a deletion is the deletion's doing. A mutation deletes
// one bracket; its target is the line a perfect first diagnostic names: the
// partner's line for a deleted closer, the bracket's own line for a deleted
// opener.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace accuracy {

struct SourceFile {
  std::string path;
  std::string text;
};

struct Corpus {
  std::string name;
  std::vector<SourceFile> files;  // clean files, sorted by path
  int not_clean = 0;              // files left out as not clean to begin with
  int not_c = 0;                  // files left out as C++
  int duplicates = 0;             // files left out as copies of an earlier one
};

// Files under `roots` whose names end in one of `extensions`, sorted, each
// content once; any directory named "build", "c++" or starting with '.' is
// left out, and with `c_only` any file that mentions "namespace" or
// "template" (C++).
Corpus LoadCorpus(const std::string& name, const std::vector<std::string>& roots,
                  const std::vector<std::string>& extensions, bool c_only);

struct Mutation {
  const SourceFile* file = nullptr;
  std::uint32_t offset = 0;  // of the deleted bracket
  char bracket = 0;
  int line = 0;              // of the deleted bracket
  int target_line = 0;

  std::string MutatedText() const;
};

// Up to `count` distinct deletions of `bracket` drawn from every such bracket
// of the corpus, in a fixed order given by `seed`.
std::vector<Mutation> DrawMutations(const Corpus& corpus, char bracket, int count, std::uint64_t seed);

}  // namespace accuracy
