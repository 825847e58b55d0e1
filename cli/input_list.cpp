#include "cli/input_list.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/path_glob.h"

namespace fs = std::filesystem;

namespace {

bool Excluded(const CheckOptions& options, const std::string& path) {
  return std::any_of(options.excludes.begin(), options.excludes.end(),
                     [&path](const std::string& pattern) { return ExcludedBy(pattern, path); });
}

#ifdef _WIN32
bool LowerEquals(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
  });
}
#endif

bool HasExtension(const CheckOptions& options, const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = name.substr(dot + 1);
  return std::any_of(options.extensions.begin(), options.extensions.end(), [&extension](const std::string& e) {
#ifdef _WIN32
    return LowerEquals(e, extension);  // the file system ignores case too
#else
    return e == extension;
#endif
  });
}

std::string Joined(const std::string& folder, const std::string& name) {
  if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
  return folder + "/" + name;
}

struct Entry {
  std::string name;
  bool folder = false;
};

// The entries of `folder` worth a look, sorted by name; false (and `error`)
// when it cannot be listed.
bool ListFolder(const CheckOptions& options, const std::string& folder, std::vector<Entry>& entries,
                std::string& error) {
  std::error_code ec;
  fs::directory_iterator it(fs::path(folder), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name;
    try {
      name = it->path().filename().string();  // on Windows, in the code page the arguments come in
    } catch (const std::exception&) {
      continue;  // a name that code page cannot spell could not be opened either
    }
    std::error_code typeError;
    const bool link = it->is_symlink(typeError);
    const fs::file_status status = it->status(typeError);  // follows a link
    if (fs::is_directory(status)) {
      if (link || name[0] == '.') continue;  // no loops; no .git
      entries.push_back({name, true});
    } else if (fs::is_regular_file(status) && HasExtension(options, name)) {
      entries.push_back({name, false});
    }
  }
  if (ec) {
    error = ec.message();
    return false;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return true;
}

void Walk(const CheckOptions& options, const std::string& top, std::vector<InputFile>& files) {
  // Depth first without recursion: a stack of entries still to take, the
  // next on top. A folder taken is listed and its entries pushed in reverse,
  // so files come in the order of their sorted paths.
  std::vector<Entry> pending{{top, true}};
  while (!pending.empty()) {
    const Entry next = std::move(pending.back());
    pending.pop_back();
    if (!next.folder) {
      files.push_back({next.name, true, ""});
      continue;
    }
    std::vector<Entry> entries;
    std::string error;
    if (!ListFolder(options, next.name, entries, error)) {
      files.push_back({next.name, true, error});
      continue;
    }
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
      std::string path = Joined(next.name, it->name);
      if (!Excluded(options, path)) pending.push_back({std::move(path), it->folder});
    }
  }
}

void Add(const CheckOptions& options, const std::string& name, std::vector<InputFile>& files) {
  if (name == "-") {
    files.push_back({name, false, ""});
    return;
  }
  if (Excluded(options, name)) return;
  std::error_code ec;
  if (fs::is_directory(fs::path(name), ec)) {
    Walk(options, name, files);
  } else {
    files.push_back({name, false, ""});  // reading it says what is wrong, if anything
  }
}

// The names of --files-from, each ended by `separator` (the last one need not be).
bool ReadList(const CheckOptions& options, std::FILE* standardInput, std::vector<std::string>& names,
              std::string& error) {
  std::FILE* stream = options.files_from == "-" ? standardInput : std::fopen(options.files_from.c_str(), "rb");
  if (stream == nullptr) {
    error = options.files_from + ": " + std::strerror(errno);
    return false;
  }
  const char separator = options.null_separated ? '\0' : '\n';
  std::string name;
  for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream)) {
    if (static_cast<char>(c) != separator) {
      name += static_cast<char>(c);
      continue;
    }
    if (!options.null_separated && !name.empty() && name.back() == '\r') name.pop_back();
    if (!name.empty()) names.push_back(std::move(name));
    name.clear();
  }
  if (!options.null_separated && !name.empty() && name.back() == '\r') name.pop_back();
  if (!name.empty()) names.push_back(std::move(name));
  const bool failed = std::ferror(stream) != 0;
  if (failed) error = options.files_from + ": " + std::strerror(errno);
  if (stream != standardInput) std::fclose(stream);
  return !failed;
}

}  // namespace

InputList ListInputs(const CheckOptions& options, std::FILE* standardInput) {
  InputList list;
  std::vector<std::string> listed;
  if (!options.files_from.empty() && !ReadList(options, standardInput, listed, list.error)) return list;
  for (const std::string& name : options.files) Add(options, name, list.files);
  for (const std::string& name : listed) Add(options, name == "-" ? "./-" : name, list.files);
  return list;
}
