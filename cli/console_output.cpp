#include "cli/console_output.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "diagnostics/scan/utf8_validity.h"

namespace {

// The length of the character a byte that is not UTF-8 begins in the ANSI
// code page: 2 for a lead byte of a double-byte code page such as 936.
std::size_t AnsiLength(unsigned char lead) { return IsDBCSLeadByte(lead) != 0 ? 2 : 1; }

// Whether the bytes from `i` to the end are the start of a character that
// the next bytes may complete.
bool CutShort(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = AnsiLength(lead);
  if (lead >= 0xC2 && lead <= 0xF4) length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  if (text.size() - i >= length) return false;
  for (std::size_t j = i + 1; j < text.size(); ++j) {
    if ((static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) return false;
  }
  return true;
}

void AppendDecoded(std::wstring& out, std::string_view bytes, UINT code_page) {
  if (bytes.empty()) return;
  const int size = static_cast<int>(bytes.size());
  const int length = MultiByteToWideChar(code_page, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return;
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(length));
  MultiByteToWideChar(code_page, 0, bytes.data(), size, &out[at], length);
}

class ConsoleOutput : public FdOutput {
 public:
  ConsoleOutput(int fd, HANDLE console) : FdOutput(fd), console_(console) {}
  ~ConsoleOutput() override {
    sync();
    Show(pending_, true);
  }
  ConsoleOutput(const ConsoleOutput&) = delete;
  ConsoleOutput& operator=(const ConsoleOutput&) = delete;

 protected:
  bool WriteAll(const char* data, std::size_t size) override {
    if (error() != 0) return false;
    pending_.append(data, size);
    const std::size_t shown = Show(pending_, false);
    pending_.erase(0, shown);
    return error() == 0;
  }

 private:
  // Writes the characters of `text`, but for a character cut short at its
  // end unless `last`; returns how many bytes it took.
  std::size_t Show(std::string_view text, bool last) {
    std::wstring characters;
    std::size_t run = 0;  // where the current run of UTF-8 or ANSI bytes began
    bool runIsUtf8 = true;
    std::size_t i = 0;
    while (i < text.size()) {
      if (!last && CutShort(text, i)) break;
      std::size_t length = diag::Utf8SequenceAt(text, i);
      const bool utf8 = length != 0;
      if (!utf8) length = AnsiLength(static_cast<unsigned char>(text[i]));
      if (utf8 != runIsUtf8) {
        AppendDecoded(characters, text.substr(run, i - run), runIsUtf8 ? CP_UTF8 : CP_ACP);
        run = i;
        runIsUtf8 = utf8;
      }
      i += length < text.size() - i ? length : text.size() - i;
    }
    AppendDecoded(characters, text.substr(run, i - run), runIsUtf8 ? CP_UTF8 : CP_ACP);
    Write(characters);
    return i;
  }

  void Write(const std::wstring& characters) {
    constexpr std::size_t kChunk = 8192;  // older consoles refuse long writes
    std::size_t at = 0;
    while (at < characters.size() && error() == 0) {
      std::size_t count = characters.size() - at < kChunk ? characters.size() - at : kChunk;
      // A surrogate pair is not split between two writes.
      if (count == kChunk && characters[at + count - 1] >= 0xD800 && characters[at + count - 1] <= 0xDBFF) --count;
      DWORD written = 0;
      if (WriteConsoleW(console_, characters.data() + at, static_cast<DWORD>(count), &written, nullptr) == 0 ||
          written == 0) {
        Fail(EIO);
        return;
      }
      at += written;
    }
  }

  HANDLE console_;
  std::string pending_;  // the start of a character whose end has not come yet
};

}  // namespace

std::unique_ptr<FdOutput> StandardOutput(int fd, bool utf8_text) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the C library keeps the handle as an integer
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  if (utf8_text && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0) {
    return std::make_unique<ConsoleOutput>(fd, handle);
  }
  return std::make_unique<FdOutput>(fd);
}

#else

std::unique_ptr<FdOutput> StandardOutput(int fd, bool /*utf8_text*/) { return std::make_unique<FdOutput>(fd); }

#endif
