#include "tests/e2e/work_folder.h"

#include <windows.h>

#include <stdexcept>

#include "tests/e2e/e2e_settings.h"

WorkFolder::WorkFolder(const std::wstring& name) : path_(Settings().artifacts + L"\\" + name) {
  CreateDirectoryW(path_.c_str(), nullptr);
  for (const std::wstring& file : Names()) {
    const std::wstring full = PathOf(file);
    SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(full.c_str());
  }
}

std::wstring WorkFolder::PathOf(std::wstring_view file) const {
  return path_ + L"\\" + std::wstring(file);
}

void WorkFolder::Write(std::wstring_view file, std::string_view bytes) const {
  const HANDLE handle = CreateFileW(PathOf(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create a work file");
  DWORD written = 0;
  const BOOL ok = WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(handle);
  if (!ok || written != bytes.size()) throw std::runtime_error("cannot write a work file");
}

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes(GetFileSize(handle, nullptr), '\0');
  DWORD read = 0;
  const BOOL ok = ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  CloseHandle(handle);
  if (!ok || read != bytes.size()) return std::nullopt;
  return bytes;
}

std::optional<std::string> WorkFolder::Read(std::wstring_view file) const { return ReadWholeFile(PathOf(file)); }

std::set<std::wstring> WorkFolder::Names() const {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.insert(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}
