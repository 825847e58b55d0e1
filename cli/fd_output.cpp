/*
 * Buffers a stream's output for a file descriptor: pieces that fit collect in the buffer, larger
 * ones go to WriteAll after it is drained. The first error is kept in error_ and stops all later
 * writing.
 */
#include "cli/fd_output.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <cstdlib>
#else
#include <unistd.h>
#endif

bool FdOutput::WriteAll(const char* data, std::size_t size) {
  while (size > 0 && error_ == 0) {
    // At most 1 GiB a call, so that the count fits the int that _write returns.
    const unsigned chunk = size > (1U << 30) ? (1U << 30) : static_cast<unsigned>(size);
#ifdef _WIN32
    const int written = _write(fd_, data, chunk);
#else
    const ssize_t written = write(fd_, data, chunk);
#endif
    if (written < 0) {
      if (errno == EINTR) continue;
      error_ = errno != 0 ? errno : EIO;
#ifdef _WIN32
      // A pipe whose reader has gone, whatever errno the C library made of
      // the system's code (ERROR_BROKEN_PIPE, ERROR_NO_DATA, or under Wine
      // ERROR_PIPE_NOT_CONNECTED, which its C library makes EINVAL).
      if (_doserrno == 109 || _doserrno == 232 || _doserrno == 233) error_ = EPIPE;
#endif
    } else if (written == 0) {
      // Without an error here, a call that takes no bytes would be repeated for ever.
      error_ = EIO;
    } else {
      data += written;
      size -= static_cast<std::size_t>(written);
    }
  }
  return error_ == 0;
}

bool FdOutput::Drain() {
  const bool ok = WriteAll(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  // Emptied even after a failure: the unwritten bytes are dropped.
  setp(buffer_, buffer_ + sizeof buffer_);
  return ok;
}

FdOutput::int_type FdOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize FdOutput::xsputn(const char* data, std::streamsize size) {
  if (error_ != 0) return 0;
  // With 100 bytes free, 99 are copied and 100 are written directly.
  if (size < epptr() - pptr()) {
    traits_type::copy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  if (!Drain() || !WriteAll(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int FdOutput::sync() { return Drain() ? 0 : -1; }
