// A fresh folder for one test's files, removed with everything in it when
// the test ends; paths are given as code page 936 text or, for names with
// any characters, as UTF-16.
#pragma once

#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  // The full path of `name` inside the folder.
  std::string Path(const std::string& name) const { return folder_ + "\\" + name; }
  const std::string& Folder() const { return folder_; }

  void Write(const std::string& name, const std::string& bytes) const;

  // The same for names with any characters.
  std::wstring Path(const std::wstring& name) const;
  void Write(const std::wstring& name, const std::string& bytes) const;
  std::string Read(const std::wstring& name) const;
  bool Exists(const std::wstring& name) const;
  // The names of the files in the folder, sorted, as they are stored.
  std::vector<std::wstring> Names() const;

  // The file's whole content; "<missing>" when it cannot be read.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // The names of the files in the folder, sorted.
  std::string Listing() const;

 private:
  std::string folder_;
};
