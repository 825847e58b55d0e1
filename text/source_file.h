// Reading and writing the source files of the open and save commands,
// through the framework's CFile (Windows build only).
//
// Every failure throws CFileException with the cause of the operating
// system's error and the name the open and save commands show: for reading,
// the path as given when the file cannot be opened and no name when reading,
// sizing or closing fails; for saving, always the path as given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/text_string.h"
#include "framework/file.h"

// The largest file the open command takes: 64 MiB, hundreds of times the
// size of real source files; the source box would hold about twice as many
// bytes of UTF-16, and Windows' edit box takes minutes to show that much.
constexpr std::uint64_t kMaxSourceBytes = 64ULL * 1024 * 1024;

struct OpenedSource {
  std::string bytes;          // the whole file, NULs included; empty when TooLarge()
  std::uint64_t file_length;  // the file's length

  // Whether the file is larger than kMaxSourceBytes: then nothing was read.
  bool TooLarge() const { return file_length > kMaxSourceBytes; }
  // How many bytes the text holds: those before the first NUL.
  std::size_t ShownLength() const;
  // Whether the text ends before the file does: at a NUL.
  bool IsCut() const { return !TooLarge() && ShownLength() < file_length; }
};

// Opens `path` for reading (it must exist; no sharing) and reads all of it,
// unless it is larger than kMaxSourceBytes.
OpenedSource ReadSourceFile(const CString& path);

// Writes a chunk of the output to the file being saved; a test seam.
using ChunkWriter = void (*)(CFile& file, const void* data, unsigned count);

// Saves `bytes` as the whole content of `path` without ever leaving a
// damaged file. The target is opened first as a save always opens it
// (created when missing, not emptied, no sharing), so it fails in the same
// ways. The bytes then go to a new file in the same folder, named
// "~kestrine-<process id>-<n>.tmp", which replaces the target in one step;
// such files left behind by a process that no longer runs (a crash, a kill)
// are removed first. When the folder refuses the new file, the target is
// written in place: first grown to the new length by writing the bytes
// beyond its old end (so a full disk fails before anything old is
// overwritten), then overwritten from the start and cut to length.
//
// On failure the new file is removed, an existing target keeps its old
// content (a failed growth is cut back) and a target that did not exist is
// removed again. Every failure names `path`, as the user chose it.
void SaveSourceFile(const CString& path, std::string_view bytes, ChunkWriter write = nullptr);

// Whether `name` is one of the save's own temporary names, and which
// process made it.
bool IsSaveTempName(std::wstring_view name, unsigned long* pid);
