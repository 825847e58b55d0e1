#include "text/source_file.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "engine/source_text.h"
#include "framework/file_exception.h"

namespace {

constexpr wchar_t kTempPrefix[] = L"~kestrine-";
constexpr wchar_t kTempSuffix[] = L".tmp";

void WriteWholly(CFile& file, const void* data, unsigned count) { file.Write(data, count); }

std::wstring FolderOf(const std::wstring& fullPath) {
  const size_t slash = fullPath.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".\\") : fullPath.substr(0, slash + 1);
}

bool ProcessRuns(DWORD pid) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // runs, but is not ours to see
  DWORD code = 0;
  const bool runs = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
}

// Removes the temporary files of saves whose process has ended.
void RemoveStaleTempFiles(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + kTempPrefix + L"*" + kTempSuffix).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    unsigned long pid = 0;
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !IsSaveTempName(found.cFileName, &pid)) continue;
    if (pid != GetCurrentProcessId() && !ProcessRuns(pid)) DeleteFileW((folder + found.cFileName).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

// `value` in decimal digits (std::to_wstring would bring in the C library's
// printf).
std::wstring Decimal(unsigned long value) {
  std::wstring digits;
  do {
    digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + value % 10));
    value /= 10;
  } while (value != 0);
  return digits;
}

// A new, empty file of the save's own naming in `folder`; empty when the
// folder refuses it.
std::wstring CreateTempFileIn(const std::wstring& folder) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::wstring name = folder + kTempPrefix + Decimal(GetCurrentProcessId()) + L"-" + Decimal(++counter) + kTempSuffix;
    HANDLE h = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      CloseHandle(h);
      return name;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return {};
}

// Puts `temp` in the place of `target` in one step.
void ReplaceWith(const std::wstring& target, const std::wstring& temp) {
  if (ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return;
  // ReplaceFileW keeps the target's attributes and security but not every
  // file system supports it: a plain replacing move is the fallback.
  if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return;
  CFileException::ThrowOsError(static_cast<long>(GetLastError()), CString());
}

void WriteAll(CFile& file, std::string_view bytes, ChunkWriter write) {
  if (!bytes.empty()) write(file, bytes.data(), static_cast<unsigned>(bytes.size()));
}

// Writes `bytes` over the target `full_path` in place (see the header).
void SaveInPlace(const std::wstring& full_path, std::string_view bytes, ChunkWriter write) {
  CFile file(full_path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareExclusive);
  const std::uint64_t old_length = file.GetLength();
  const std::size_t overwritten = bytes.size() > old_length ? static_cast<std::size_t>(old_length) : bytes.size();
  if (bytes.size() > old_length) {
    try {
      file.Seek(old_length);
      WriteAll(file, bytes.substr(overwritten), write);
      file.Flush();
    } catch (...) {
      try {
        file.SetLength(old_length);
      } catch (const CFileException&) {
        // The old bytes are untouched either way; only the new tail may stay.
      }
      throw;
    }
  }
  file.Seek(0);
  WriteAll(file, bytes.substr(0, overwritten), write);
  file.SetLength(bytes.size());
  file.Flush();
  file.Close();
}

}  // namespace

bool IsSaveTempName(std::wstring_view name, unsigned long* pid) {
  const std::wstring_view prefix = kTempPrefix;
  const std::wstring_view suffix = kTempSuffix;
  if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - suffix.size()) != suffix)
    return false;
  const std::wstring_view middle = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  const size_t dash = middle.find(L'-');
  if (dash == 0 || dash == std::wstring_view::npos || dash + 1 == middle.size()) return false;
  unsigned long value = 0;
  for (size_t i = 0; i < middle.size(); ++i) {
    if (i == dash) continue;
    if (middle[i] < L'0' || middle[i] > L'9') return false;
    if (i < dash) value = value * 10 + static_cast<unsigned long>(middle[i] - L'0');
  }
  *pid = value;
  return true;
}

std::size_t OpenedSource::ShownLength() const { return TextBeforeNul(bytes).size(); }

OpenedSource ReadSourceFile(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::shareExclusive);
  OpenedSource source{std::string(), file.GetLength()};
  if (!source.TooLarge()) {
    // The file is not shared, so its length holds while it is read.
    source.bytes.resize(static_cast<std::size_t>(source.file_length));
    std::size_t done = 0;
    while (done < source.bytes.size()) {
      const unsigned read = file.Read(&source.bytes[done], static_cast<unsigned>(source.bytes.size() - done));
      if (read == 0) break;
      done += read;
    }
    source.bytes.resize(done);
    source.file_length = done;
  }
  file.Close();
  return source;
}

void SaveSourceFile(const CString& path, std::string_view bytes, ChunkWriter write) {
  if (write == nullptr) write = &WriteWholly;
  const bool existed = GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
  std::wstring full_path;
  std::wstring temp;
  try {
    {
      CFile target(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareExclusive);
      full_path = target.GetFilePath().str();
      target.Close();
    }
    const std::wstring folder = FolderOf(full_path);
    RemoveStaleTempFiles(folder);
    temp = CreateTempFileIn(folder);
    if (temp.empty()) {
      SaveInPlace(full_path, bytes, write);
      return;
    }
    CFile out(temp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    WriteAll(out, bytes, write);
    out.Flush();
    out.Close();
    ReplaceWith(full_path, temp);
  } catch (CFileException& e) {
    if (!temp.empty()) DeleteFileW(temp.c_str());
    if (!existed && !full_path.empty()) DeleteFileW(full_path.c_str());
    // Whatever step failed, the user knows the file by the name they chose.
    e.m_strFileName = path;
    throw;
  } catch (...) {
    if (!temp.empty()) DeleteFileW(temp.c_str());
    if (!existed && !full_path.empty()) DeleteFileW(full_path.c_str());
    throw;
  }
}
