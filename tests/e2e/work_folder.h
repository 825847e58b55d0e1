// A fresh folder of files for one test, with byte-exact reading and writing.
//
// The folder is emptied when it is made, so every test starts from a known
// state; it is left behind afterwards for whoever reads a failure.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

// The bytes of the file at `path`; nullopt when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

class WorkFolder {
 public:
  // A folder named `name` under the artifacts folder.
  explicit WorkFolder(const std::wstring& name);

  const std::wstring& Path() const { return path_; }
  std::wstring PathOf(std::wstring_view file) const;

  void Write(std::wstring_view file, std::string_view bytes) const;
  // The file's bytes; nullopt when it cannot be read.
  std::optional<std::string> Read(std::wstring_view file) const;
  // The names of the files in the folder, spelled exactly as stored.
  std::set<std::wstring> Names() const;

 private:
  std::wstring path_;
};
