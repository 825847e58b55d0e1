#include "text/source_file.h"

#include <windows.h>

#include <vector>

#include "engine/source_text.h"
#include "framework/cp936.h"
#include "framework/file_exception.h"

namespace {

void WriteWholly(CFile& file, const void* data, unsigned count) { file.Write(data, count); }

std::wstring FolderOf(const std::wstring& fullPath) {
  const size_t slash = fullPath.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring(L".") : fullPath.substr(0, slash + 1);
}

// A new, empty file in `folder`; throws with `shownName` when none can be made.
std::wstring CreateTempFileIn(const std::wstring& folder, const CString& shownName) {
  wchar_t temp[MAX_PATH + 16] = {};
  if (GetTempFileNameW(folder.c_str(), L"kst", 0, temp) == 0)
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), shownName);
  return temp;
}

// Puts `temp` in the place of `target` in one step.
void ReplaceWith(const std::wstring& target, const std::wstring& temp, const CString& shownName) {
  if (ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return;
  // ReplaceFileW keeps the target's attributes and security but not every
  // file system supports it: a plain replacing move is the fallback.
  if (MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return;
  CFileException::ThrowOsError(static_cast<long>(GetLastError()), shownName);
}

}  // namespace

std::size_t OpenedSource::ShownLength() const { return TextBeforeNul(bytes).size(); }

OpenedSource ReadSourceFile(const CString& path) {
  CFile file(path, CFile::modeRead | CFile::shareExclusive);
  std::vector<char> buffer(MAX_SOURCE_BYTES);
  const unsigned read = file.Read(buffer.data(), static_cast<unsigned>(buffer.size()));
  OpenedSource source{std::string(), file.GetLength()};
  file.Close();
  const std::uint64_t used = source.file_length < read ? source.file_length : read;
  source.bytes.assign(buffer.data(), static_cast<std::size_t>(used));
  return source;
}

void SaveSourceFile(const CString& path, std::string_view bytes, ChunkWriter write) {
  if (write == nullptr) write = &WriteWholly;
  const std::wstring wide_path = WideFromCp936(path.view());
  const bool existed = GetFileAttributesW(wide_path.c_str()) != INVALID_FILE_ATTRIBUTES;
  CString full_path;
  {
    CFile target(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::shareExclusive);
    full_path = target.GetFilePath();
    target.Close();
  }
  const std::wstring wide_full = WideFromCp936(full_path.view());
  std::wstring temp;
  try {
    temp = CreateTempFileIn(FolderOf(wide_full), path);
    CFile out(Cp936FromWide(temp), CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
    try {
      if (!bytes.empty()) write(out, bytes.data(), static_cast<unsigned>(bytes.size()));
      out.Flush();
    } catch (CFileException& e) {
      // A write failure names the file being saved, not the new file.
      if (!e.m_strFileName.IsEmpty()) e.m_strFileName = full_path;
      throw;
    }
    out.Close();
    ReplaceWith(wide_full, temp, path);
  } catch (...) {
    if (!temp.empty()) DeleteFileW(temp.c_str());
    if (!existed) DeleteFileW(wide_full.c_str());
    throw;
  }
}
