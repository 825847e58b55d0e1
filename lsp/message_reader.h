// The framing of the Language Server Protocol's base protocol: messages
// arrive as a header block ("Content-Length: N\r\n", other headers, an
// empty line "\r\n") followed by N bytes of JSON.
//
// MessageReader takes the client's bytes as they come (any chunks) and hands
// out each complete message body. It never throws on what it is fed and
// never stalls on it: a header block without a valid Content-Length is
// dropped with an error, as is a header block that grows beyond kMaxHeader
// bytes without ending, and a body larger than kMaxBody is skipped (its
// bytes are discarded as they arrive, so memory stays bounded) with an
// error. Reading then goes on with the next header block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lsp {

struct FramedMessage {
  std::string body;   // the JSON text; empty when `error` is set
  std::string error;  // why a header block or body was dropped; empty for a message
};

class MessageReader {
 public:
  static constexpr std::size_t kMaxHeader = 64 * 1024;
  static constexpr std::uint64_t kMaxBody = 256ull * 1024 * 1024;

  // Adds bytes received from the client.
  void Feed(std::string_view bytes);

  // The next complete message (or framing error) in the bytes fed so far;
  // nullopt when more bytes are needed.
  std::optional<FramedMessage> Next();

  // True when bytes of an unfinished message are waiting.
  bool HasPartial() const { return pos_ < buffer_.size() || skip_ > 0; }

 private:
  // Drops consumed bytes at the front once they are most of the buffer.
  void Compact();

  std::string buffer_;
  std::size_t pos_ = 0;            // first unconsumed byte of buffer_
  std::uint64_t body_size_ = 0;    // size of the body awaited, when in_body_
  bool in_body_ = false;
  std::uint64_t skip_ = 0;         // bytes of a too large body still to discard
};

// The Content-Length of a header block (its lines without the final empty
// line), or nullopt when it has none or a malformed one. Header names are
// matched without regard to case.
std::optional<std::uint64_t> ContentLengthOf(std::string_view header_block);

}  // namespace lsp
