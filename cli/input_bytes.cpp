#include "cli/input_bytes.h"

#include <cerrno>
#include <cstring>

#include "engine/source_text.h"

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

bool ReadInputText(const std::string& file, const std::string& shownName, std::FILE* standardInput,
                   std::string& bytes, std::ostream& err) {
  std::string error;
  if (!ReadAllBytes(file, standardInput, bytes, error)) {
    err << "kestrine-check: " << shownName << ": " << error << "\n";
    return false;
  }
  const std::size_t textSize = TextBeforeNul(bytes).size();
  if (textSize < bytes.size()) {
    err << "kestrine-check: " << shownName << ": the text ends at the NUL byte at offset " << textSize << "; the "
        << bytes.size() - textSize << " bytes from there on are not used\n";
  }
  return true;
}
