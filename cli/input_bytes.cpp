#include "cli/input_bytes.h"

#include <cerrno>
#include <cstring>

namespace {

bool ReadStream(std::FILE* stream, std::string& bytes, std::string& error) {
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
    bytes.append(buffer, got);
    if (got < sizeof buffer) break;
  }
  if (std::ferror(stream)) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace

bool ReadAllBytes(const std::string& file, std::FILE* standardInput, std::string& bytes, std::string& error) {
  bytes.clear();
  if (file == "-") return ReadStream(standardInput, bytes, error);
  errno = 0;
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (stream == nullptr) {
    error = std::strerror(errno);
    return false;
  }
  const bool ok = ReadStream(stream, bytes, error);
  std::fclose(stream);
  return ok;
}
