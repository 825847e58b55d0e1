// Reading and writing the source files of the open and save commands,
// through the framework's CFile (Windows build only).
//
// Every failure throws CFileException with the cause of the operating
// system's error and the name the open and save commands show: the path as
// given when the file cannot be opened or created, the full path when it
// cannot be written, no name when reading, sizing or closing fails.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/ansi_string.h"
#include "framework/file.h"

// The size of the buffer a source file is read with: no byte beyond it is used.
constexpr std::size_t MAX_SOURCE_BYTES = 100000;

struct OpenedSource {
  std::string bytes;          // the bytes read, at most MAX_SOURCE_BYTES, NULs included
  std::uint64_t file_length;  // the file's length

  // How many bytes the text holds: those before the first NUL.
  std::size_t ShownLength() const;
  // Whether the text ends before the file does (cut at the limit or a NUL).
  bool IsCut() const { return ShownLength() < file_length; }
};

// Opens `path` for reading (it must exist; no sharing) and reads it.
OpenedSource ReadSourceFile(const CString& path);

// Writes a chunk of the output to the file being saved; a test seam.
using ChunkWriter = void (*)(CFile& file, const void* data, unsigned count);

// Saves `bytes` as the whole content of `path` without ever leaving a
// damaged file: the target is opened as a save always opens it (created
// when missing, not emptied, no sharing), so it fails in the same ways; the
// bytes go to a new file in the same folder, which then replaces the target
// in one step. On failure the new file is removed, an existing target keeps
// its old content and a target that did not exist is removed again.
void SaveSourceFile(const CString& path, std::string_view bytes, ChunkWriter write = nullptr);
