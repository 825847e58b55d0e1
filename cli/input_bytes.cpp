/*
 * Reads an input in blocks of 64 KiB until its end, its first NUL or a read error. ReadInputText
 * clears the result, opens and closes the file and leaves the reading to ReadStream; standard
 * input is read but not closed.
 */
#include "cli/input_bytes.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

bool ReadStream(std::FILE* stream, InputText& input, std::string& error) {
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
    const void* nul = std::memchr(buffer, '\0', got);
    if (nul != nullptr) {
      // With one full block read and a NUL at index 10 of the next, bytes grows to 65546, the
      // offset BinaryReason prints.
      input.bytes.append(buffer, static_cast<std::size_t>(static_cast<const char*>(nul) - buffer));
      input.ended_at_nul = true;
      return true;
    }
    input.bytes.append(buffer, got);
    // A short count means the end or an error; ferror tells them apart below.
    if (got < sizeof buffer) break;
  }
  if (std::ferror(stream)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReadInputText(const std::string& file, std::FILE* standardInput, InputText& input, std::string& error) {
  input = InputText();
  if (file == "-") return ReadStream(standardInput, input, error);
  errno = 0;
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  bool ok = false;
  try {
    // A file's size is known: the text is read into room made once, not
    // copied as it grows (which would hold it twice at a time).
    struct stat info {};
    if (fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
      input.bytes.reserve(static_cast<std::size_t>(info.st_size) + 1);
    }
    ok = ReadStream(stream, input, error);
  } catch (...) {
    // Growing the string may throw, and the stream has no owner that would close it.
    std::fclose(stream);
    throw;
  }
  std::fclose(stream);
  return ok;
}

std::string BinaryReason(const InputText& input) {
  return "binary file (NUL byte at offset " + std::to_string(input.bytes.size()) + ")";
}
