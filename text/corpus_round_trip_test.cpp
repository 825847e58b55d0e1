// Every .c and .h file of the real C corpus (scripts/fetch-corpus.sh; the
// folder in $KESTRINE_CORPUS_DIR, else ~/.cache/kestrine/corpus) opened and
// saved without an edit through the document's bytes (text/document_bytes.h)
// must come back byte for byte; a file of mixed line ends in its majority
// style, exactly. The corpus' files end their lines in LF, as Debian's
// sources do: each also goes through as Windows would have it, every line
// feed after a CR. Prints how many files and bytes it went through.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/document_bytes.h"

namespace {

namespace fs = std::filesystem;

std::string CorpusDir() {
  if (const char* dir = std::getenv("KESTRINE_CORPUS_DIR"); dir != nullptr && *dir != '\0') return dir;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : "") + "/.cache/kestrine/corpus";
}

// The code bases' folders, from the corpus' MANIFEST (the last column).
std::vector<std::string> CodeBaseFolders(const std::string& corpus) {
  std::ifstream manifest(corpus + "/MANIFEST");
  std::vector<std::string> folders;
  for (std::string line; std::getline(manifest, line);) {
    const std::size_t tab = line.rfind('\t');
    if (tab != std::string::npos) folders.push_back(line.substr(tab + 1));
  }
  return folders;
}

std::string ReadFile(const fs::path& path) {
  std::string bytes(static_cast<std::size_t>(fs::file_size(path)), '\0');
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return {};
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
  std::fclose(in);
  return bytes;
}

// `text` with a CR before every line feed.
std::string AsWindowsFile(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  std::size_t from = 0;
  for (std::size_t feed; (feed = text.find('\n', from)) != std::string::npos; from = feed + 1) {
    out.append(text, from, feed - from);
    out += "\r\n";
  }
  out.append(text.substr(from));
  return out;
}

bool IsCSource(const fs::path& path) { return path.extension() == ".c" || path.extension() == ".h"; }

// What the save must write, counted here without the program's own
// functions: the text before a NUL, every line break ("\r\n" or "\n") as the
// style most of them have (CR LF on a tie).
std::string ExpectedSave(const std::string& bytes) {
  std::string text = bytes.substr(0, bytes.find('\0'));
  std::size_t crlf = 0;
  std::size_t lf = 0;
  for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
    (i > 0 && text[i - 1] == '\r' ? crlf : lf) += 1;
  if (crlf == 0 || lf == 0) return text;
  const std::string line_break = lf > crlf ? "\n" : "\r\n";
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out += line_break;
    } else {
      out += text[i];
    }
  }
  return out;
}

TEST(CorpusRoundTripTest, EveryRealFileSavedWithoutAnEditComesBack) {
  const std::string corpus = CorpusDir();
  const std::vector<std::string> folders = CodeBaseFolders(corpus);
  ASSERT_FALSE(folders.empty()) << "no corpus in " << corpus << ": run scripts/fetch-corpus.sh";
  std::size_t files = 0;
  std::size_t bytes = 0;
  std::size_t mixed = 0;
  std::size_t crlf_files = 0;
  std::vector<std::string> mismatches;
  for (const std::string& folder : folders) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file() || !IsCSource(entry.path())) continue;
      const std::string file = ReadFile(entry.path());
      for (const std::string& original : {file, AsWindowsFile(file)}) {
        const NumberedDocument document = NumberDocument(original);
        const std::string saved = BytesToSave(document.numbered, document.encoding);
        const std::string expected = ExpectedSave(original);
        ++files;
        bytes += original.size();
        if (expected != original) ++mixed;
        if (document.encoding.line_end == LineEnd::kCrLf && original.find("\r\n") != std::string::npos) ++crlf_files;
        if (saved != expected) mismatches.push_back(entry.path().string());
      }
    }
  }
  std::printf("round trip: %zu files, %zu bytes, %zu CR LF files, %zu of mixed line ends, %zu mismatches\n", files,
              bytes, crlf_files, mixed, mismatches.size());
  EXPECT_GT(files, 2000u);
  for (std::size_t i = 0; i < mismatches.size() && i < 20; ++i) ADD_FAILURE() << "differs: " << mismatches[i];
  EXPECT_TRUE(mismatches.empty());
}

}  // namespace
