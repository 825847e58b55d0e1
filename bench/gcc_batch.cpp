/*
 * Sorts C files into accepted and rejected by running gcc on batches of paths and reading its
 * messages. Each path starts as compiling and turns false once an error line begins with it.
 * RunGcc builds the shell command and returns the output as text, which GccCompilesEach splits
 * into lines.
 */
#include "bench/gcc_batch.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace accuracy {

namespace {

constexpr std::size_t kBatch = 64;  // files per gcc run

std::string Quote(const std::string& s) {
  std::string out = "'";
  for (const char c : s) {
    // Single quotes allow no escapes inside, so the string is closed, an escaped quote added and
    // the string reopened: a'b becomes 'a'\''b'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

// gcc's error lines for the files of one batch.
std::string RunGcc(const std::vector<std::string>& paths, std::size_t begin, std::size_t end) {
  // LC_ALL=C keeps "error:" untranslated for the search in GccCompilesEach. One error is enough to
  // fail a file.
  std::string command = std::string("LC_ALL=C gcc ") + kBeginnersGccOptions + " -fmax-errors=1 -fdiagnostics-plain-output";
  for (std::size_t i = begin; i < end; ++i) command += " " + Quote(paths[i]);
  // gcc reports on stderr, while popen reads only stdout.
  command += " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) output += buffer.data();
  pclose(pipe);
  return output;
}

}  // namespace

bool GccAvailable() { return std::system("gcc --version >/dev/null 2>&1") == 0; }

std::vector<bool> GccCompilesEach(const std::vector<std::string>& paths) {
  std::vector<bool> compiles(paths.size(), true);
  for (std::size_t begin = 0; begin < paths.size(); begin += kBatch) {
    const std::size_t end = std::min(paths.size(), begin + kBatch);
    std::map<std::string, std::size_t> index;
    for (std::size_t i = begin; i < end; ++i) index[paths[i]] = i;
    const std::string output = RunGcc(paths, begin, end);
    // "PATH:LINE:COL: error: ..." (or "fatal error:") fails PATH.
    std::size_t start = 0;
    while (start < output.size()) {
      std::size_t stop = output.find('\n', start);
      if (stop == std::string::npos) stop = output.size();
      const std::string line = output.substr(start, stop - start);
      start = stop + 1;
      if (line.find(": error:") == std::string::npos && line.find(": fatal error:") == std::string::npos) continue;
      for (const auto& [path, i] : index) {
        // The colon keeps a.c from matching a line about a.cc.
        if (line.compare(0, path.size() + 1, path + ":") == 0) compiles[i] = false;
      }
    }
  }
  return compiles;
}

}  // namespace accuracy
