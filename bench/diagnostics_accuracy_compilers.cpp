/*
 * Runs gcc or clang through the shell and reads back its exit status and messages. The constructor
 * checks that the compiler starts and makes a work folder; Compiles checks a file where it lies,
 * while FirstErrorLine writes edited text into that folder, compiles the copy and parses the
 * output. Copies are named by file name alone, so calls on one probe for files of the same name
 * must not overlap.
 */
#include "bench/diagnostics_accuracy_compilers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace accuracy {

namespace fs = std::filesystem;

namespace {

// Makes one shell word of any path: a single quote inside closes the string, adds an escaped quote
// and reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

}  // namespace

CompilerProbe::CompilerProbe(std::string compiler) : compiler_(std::move(compiler)) {
  const std::string probe = compiler_ + " --version >/dev/null 2>&1";
  available_ = std::system(probe.c_str()) == 0;
  // The process id and compiler name keep parallel runs, and the two probes of one run, out of
  // each other's folders.
  work_dir_ = (fs::temp_directory_path() / ("kestrine-accuracy-" + std::to_string(getpid()) + "-" + compiler_)).string();
  fs::create_directories(work_dir_);
}

std::string CompilerProbe::Run(const std::string& path, const std::string& include_dir,
                               const std::vector<std::string>& include_dirs, int* status) const {
  const char* limit = compiler_ == "gcc" ? " -fmax-errors=1" : " -ferror-limit=1";
  // A compiler still running after 20 seconds is stopped by timeout, whose nonzero status then
  // reads as a failed compile.
  std::string command_line = "timeout 20 " + compiler_ + " -fsyntax-only -x c -w" + limit + " -iquote " + Quote(include_dir);
  for (const std::string& dir : include_dirs) command_line += " -I " + Quote(dir);
  command_line += " " + Quote(path) + " 2>&1";
  std::string output;
  FILE* pipe = popen(command_line.c_str(), "r");
  if (pipe == nullptr) {
    *status = -1;
    return output;
  }
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) output += buffer.data();
  const int raw = pclose(pipe);
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return output;
}

bool CompilerProbe::Compiles(const std::string& path, const std::vector<std::string>& include_dirs) const {
  int status = 0;
  Run(path, fs::path(path).parent_path().string(), include_dirs, &status);
  return status == 0;
}

int CompilerProbe::FirstErrorLine(const std::string& text, const std::string& original_path,
                                  const std::vector<std::string>& include_dirs) const {
  const std::string path = (fs::path(work_dir_) / fs::path(original_path).filename()).string();
  {
    // The inner block closes the stream, so the whole text is on disk before the compiler opens
    // it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
  }
  int status = 0;
  const std::string output = Run(path, fs::path(original_path).parent_path().string(), include_dirs, &status);
  fs::remove(path);
  // The first "FILE:LINE:COL: error:" (or "fatal error:") line.
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    const std::string line = output.substr(start, end - start);
    start = end + 1;
    if (line.find(": error:") == std::string::npos && line.find(": fatal error:") == std::string::npos) continue;
    // A first error in another file, such as a header, ends the search with 0; later errors are
    // not considered.
    if (line.compare(0, path.size() + 1, path + ":") != 0) return 0;
    // atoi stops at the next colon, so "12:5: error:" gives 12.
    return std::atoi(line.c_str() + path.size() + 1);
  }
  return 0;
}

}  // namespace accuracy
