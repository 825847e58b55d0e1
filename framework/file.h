// CFile: a file opened by path, read and written as raw bytes.
//
// Two ways of opening, as the program uses them: an existing file for
// reading (modeRead), or a file for writing, created when missing and either
// emptied (modeCreate) or kept (modeCreate | modeNoTruncate); always without
// sharing. Every failure throws CFileException:
//  - opening: the cause of the OS error, and the path exactly as given;
//  - Write, SetLength: the file's full path; a short write without an OS
//    error is diskFull;
//  - Read, GetLength, Close: no name.
// The handle is closed by Close() or, without reporting, by the destructor.
// Paths are UTF-16 and may be as long as the system allows (the wide calls
// take the "\\?\" form and, with the manifest's longPathAware, plain long
// paths).
#pragma once

#include <windows.h>

#include <cstdint>

#include "framework/text_string.h"
#include "framework/unique_handle.h"

class CFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    shareExclusive = 0x0010,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
  };

  CFile(const CString& path, unsigned flags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  ~CFile() = default;

  // Reads up to `count` bytes into `buffer`; returns how many were read
  // (fewer only at the end of the file).
  unsigned Read(void* buffer, unsigned count);
  std::uint64_t GetLength() const;
  void Write(const void* buffer, unsigned count);
  // Moves the file position to `offset` from the start.
  void Seek(std::uint64_t offset);
  // Makes the file `length` bytes long (cut, or grown without writing) and
  // leaves the position there.
  void SetLength(std::uint64_t length);
  // Makes the written bytes durable before the file is renamed or replaced.
  void Flush();
  void Close();

  // The full path of the file, as the OS resolved it when it was opened.
  const CString& GetFilePath() const { return full_path_; }
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  UniqueHandle handle_;
  CString full_path_;
};
