#include "framework/file.h"

#include <string>

#include "framework/file_exception.h"

namespace {

CString FullPathOf(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return {path};
  std::wstring full(size, L'\0');
  const DWORD n = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(n < size ? n : 0);
  return {full.empty() ? path : full};
}

}  // namespace

CFile::CFile(const CString& path, unsigned flags) {
  const std::wstring& wide = path.str();
  const bool write = (flags & modeWrite) != 0;
  DWORD disposition = OPEN_EXISTING;
  if ((flags & modeCreate) != 0) disposition = (flags & modeNoTruncate) != 0 ? OPEN_ALWAYS : CREATE_ALWAYS;
  const DWORD share = (flags & shareExclusive) != 0 ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE;
  handle_ = AdoptHandle(CreateFileW(wide.c_str(), write ? GENERIC_WRITE : GENERIC_READ, share, nullptr,
                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle_) CFileException::ThrowOsError(static_cast<long>(GetLastError()), path);
  full_path_ = FullPathOf(wide);
}

unsigned CFile::Read(void* buffer, unsigned count) {
  DWORD read = 0;
  if (!ReadFile(handle_.get(), buffer, count, &read, nullptr))
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), CString());
  return read;
}

std::uint64_t CFile::GetLength() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(handle_.get(), &size))
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), CString());
  return static_cast<std::uint64_t>(size.QuadPart);
}

void CFile::Write(const void* buffer, unsigned count) {
  if (count == 0) return;
  DWORD written = 0;
  if (!WriteFile(handle_.get(), buffer, count, &written, nullptr))
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), full_path_);
  if (written != count) throw CFileException(CFileException::diskFull, 0, full_path_);
}

void CFile::Seek(std::uint64_t offset) {
  LARGE_INTEGER at{};
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(handle_.get(), at, nullptr, FILE_BEGIN))
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), full_path_);
}

void CFile::SetLength(std::uint64_t length) {
  Seek(length);
  if (!SetEndOfFile(handle_.get())) CFileException::ThrowOsError(static_cast<long>(GetLastError()), full_path_);
}

void CFile::Flush() {
  if (!FlushFileBuffers(handle_.get()))
    CFileException::ThrowOsError(static_cast<long>(GetLastError()), full_path_);
}

void CFile::Close() {
  HANDLE h = handle_.release();
  if (h != nullptr && !CloseHandle(h)) CFileException::ThrowOsError(static_cast<long>(GetLastError()), CString());
}
