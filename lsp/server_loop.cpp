/*
 * Connects two file descriptors to a Server: the bytes read go through a MessageReader, the
 * messages complete by then form one batch, and what the server sends comes back through a
 * callback that frames and writes it. Reading, handling and writing take turns, so the next read
 * waits until the batch is done. The loop ends on `exit`, at the end of input, or after a failed
 * read or write.
 */
#include "lsp/server_loop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <vector>

#include "lsp/message_reader.h"
#include "lsp/server.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lsp {
namespace {

long ReadSome(int fd, char* buffer, unsigned size) {
#ifdef _WIN32
  return _read(fd, buffer, size);
#else
  return ::read(fd, buffer, size);
#endif
}

long WriteSome(int fd, const char* data, unsigned size) {
#ifdef _WIN32
  return _write(fd, data, size);
#else
  return ::write(fd, data, size);
#endif
}

// Writes all of `bytes`; false when the other end is gone or the write fails.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than it is given, so `done` advances by what was written.
    // Pieces of at most 1 MiB fit the unsigned size.
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1u << 20);
    const long written = WriteSome(fd, bytes.data() + done, static_cast<unsigned>(chunk));
    // A signal came before anything was written: the same piece is tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string FrameMessage(const nlohmann::json& message) {
  const std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The length is in bytes, not characters: an unescaped "é" in the body counts as 2.
  return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void ReuseLargeBlocks() {
#ifdef __GLIBC__
  constexpr int kLargest = 256 << 20;  // the largest message (MessageReader::kMaxBody)
  mallopt(M_MMAP_THRESHOLD, kLargest);
  mallopt(M_TRIM_THRESHOLD, kLargest);
#endif
}

int RunServerLoop(int in_fd, int out_fd, diag::Lang user_lang) {
  bool output_gone = false;
  Server server(
      [&](const nlohmann::json& message) {
        // After the first failure the batch's further messages are dropped without another write,
        // and the loop ends when Receive returns.
        if (!output_gone && !WriteAll(out_fd, FrameMessage(message))) output_gone = true;
      },
      user_lang);
  MessageReader reader;
  std::vector<char> chunk(1 << 16);
  while (!server.exited() && !output_gone) {
    const long got = ReadSome(in_fd, chunk.data(), static_cast<unsigned>(chunk.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the client went away
    std::vector<FramedMessage> batch;
    try {
      reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
      while (auto message = reader.Next()) batch.push_back(std::move(*message));
      server.Receive(batch);
    } catch (const std::bad_alloc&) {
      std::fputs("kestrine-lsp: out of memory; a message was dropped\n", stderr);
    }
  }
  return server.exit_status();
}

}  // namespace lsp
