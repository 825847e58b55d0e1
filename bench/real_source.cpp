/*
 * Cuts benchmark text of an exact size out of C files on disk. The manifest names the folders,
 * each folder gives a list of files, and the lists are read in rounds until enough bytes are
 * gathered. The variant with a lost brace is made from any such text by erasing one character.
 */
#include "bench/real_source.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string CorpusFolder() {
  if (const char* dir = std::getenv("KESTRINE_CORPUS_DIR")) return dir;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.cache/kestrine/corpus";
}

}  // namespace

std::string RealSourceBytes(std::size_t size) {
  std::vector<std::vector<std::filesystem::path>> bases;
  std::ifstream manifest(std::filesystem::path(CorpusFolder()) / "MANIFEST");
  for (std::string row; std::getline(manifest, row);) {
    // The folder is what follows the last tab; in a row without one, npos + 1 wraps to 0 and the
    // whole row is taken.
    const std::string folder = row.substr(row.rfind('\t') + 1);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_regular_file() && it->path().extension() == ".c") files.push_back(it->path());
    }
    // Directory iteration has no set order; sorting keeps the bytes the same from run to run.
    std::sort(files.begin(), files.end());
    bases.push_back(std::move(files));
  }
  std::string bytes;
  for (std::size_t i = 0; bytes.size() < size; ++i) {
    bool any = false;
    for (const auto& files : bases) {
      if (i >= files.size() || bytes.size() >= size) continue;
      bytes += ReadFile(files[i]);
      any = true;
    }
    // A round that read no file means that every list is used up: the result is empty, never
    // short.
    if (!any) return {};
  }
  bytes.resize(size);
  return bytes;
}

std::string WithoutClosingBrace(std::string text) {
  // The match begins at the newline, so at + 1 erases the brace alone and the line count stays.
  const std::size_t at = text.find("\n}", text.size() / 2);
  if (at != std::string::npos) text.erase(at + 1, 1);
  return text;
}
