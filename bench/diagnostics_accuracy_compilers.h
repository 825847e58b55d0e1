// The first error line that gcc or clang gives for a C file, for the
// side-by-side figures of the accuracy benchmark (POSIX only).
#pragma once

#include <string>
#include <vector>

namespace accuracy {

class CompilerProbe {
 public:
  explicit CompilerProbe(std::string compiler);  // "gcc" or "clang"

  bool Available() const { return available_; }

  // True when the file at `path` compiles with -fsyntax-only as C, with
  // its own folder searched for quoted includes and `include_dirs` for all.
  bool Compiles(const std::string& path, const std::vector<std::string>& include_dirs = {}) const;

  // The line of the first error the compiler reports for `text`, compiled
  // as a file named like `original_path` (whose directory is searched for
  // quoted includes), or 0 when the first error is not in that file or none is.
  int FirstErrorLine(const std::string& text, const std::string& original_path,
                     const std::vector<std::string>& include_dirs = {}) const;

 private:
  std::string Run(const std::string& path, const std::string& include_dir,
                  const std::vector<std::string>& include_dirs, int* status) const;

  std::string compiler_;
  bool available_ = false;
  std::string work_dir_;
};

}  // namespace accuracy
