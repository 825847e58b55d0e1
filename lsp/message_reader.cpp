/*
 * Splits a byte stream into length-prefixed messages. Feed appends to a buffer and Next consumes
 * from it, switching between looking for the end of a header block and waiting for a counted body.
 * Since one Feed may complete several messages, callers repeat Next until it returns nullopt.
 * Framing errors are returned in the same stream as messages, so their order is kept.
 */
#include "lsp/message_reader.h"

#include <algorithm>

namespace lsp {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A decimal number of at most 19 digits (so it fits), nothing else.
std::optional<std::uint64_t> DecimalOf(std::string_view s) {
  // The largest 19-digit number is below 2^64 (about 1.8e19), while 20 digits could overflow.
  if (s.empty() || s.size() > 19) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::uint64_t> ContentLengthOf(std::string_view header_block) {
  std::optional<std::uint64_t> length;
  while (!header_block.empty()) {
    const std::size_t end = header_block.find("\r\n");
    // On the last line find gives npos, and substr then takes all that is left.
    const std::string_view line = header_block.substr(0, end);
    header_block.remove_prefix(end == std::string_view::npos ? header_block.size() : end + 2);
    const std::size_t colon = line.find(':');
    // One malformed line condemns the whole block, even if a good length came before it.
    if (colon == std::string_view::npos) return std::nullopt;
    if (!EqualsIgnoringCase(TrimBlanks(line.substr(0, colon)), "content-length")) continue;
    if (length) return std::nullopt;  // two lengths: which one?
    length = DecimalOf(TrimBlanks(line.substr(colon + 1)));
    if (!length) return std::nullopt;
  }
  return length;
}

void MessageReader::Feed(std::string_view bytes) {
  // skip_ is above 0 only when the buffer is used up, so new bytes continue the skipped body and
  // must be dropped before any are buffered.
  if (skip_ > 0) {
    const std::size_t dropped = static_cast<std::size_t>(std::min<std::uint64_t>(skip_, bytes.size()));
    skip_ -= dropped;
    bytes.remove_prefix(dropped);
  }
  buffer_.append(bytes);
}

void MessageReader::Compact() {
  // Erasing only when at least half is consumed means no more bytes are moved than were consumed:
  // 40 of 100 waits, 50 of 100 is erased.
  if (pos_ > 0 && pos_ * 2 >= buffer_.size()) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
}

std::optional<FramedMessage> MessageReader::Next() {
  // This view points into buffer_, so it must not be read after Compact.
  const std::string_view pending = std::string_view(buffer_).substr(pos_);
  if (in_body_) {
    if (pending.size() < body_size_) return std::nullopt;
    FramedMessage message;
    message.body.assign(pending.substr(0, static_cast<std::size_t>(body_size_)));
    pos_ += static_cast<std::size_t>(body_size_);
    in_body_ = false;
    Compact();
    return message;
  }
  const std::size_t end = pending.find(kHeaderEnd);
  if (end == std::string_view::npos) {
    if (pending.size() <= kMaxHeader) return std::nullopt;
    // Keep the last bytes: they may begin the end of the header block.
    pos_ = buffer_.size() - (kHeaderEnd.size() - 1);
    Compact();
    return FramedMessage{{}, "a header block longer than 64 KiB without an end was dropped"};
  }
  const std::optional<std::uint64_t> length = ContentLengthOf(pending.substr(0, end));
  pos_ += end + kHeaderEnd.size();
  if (!length) {
    Compact();
    return FramedMessage{{}, "a header block without a valid Content-Length was dropped"};
  }
  if (*length > kMaxBody) {
    // Part of the body may already be buffered; only the remainder is left for Feed to discard.
    const std::size_t here = std::min<std::uint64_t>(*length, buffer_.size() - pos_);
    pos_ += here;
    skip_ = *length - here;
    Compact();
    return FramedMessage{{}, "a message of " + std::to_string(*length) +
                                 " bytes (more than the limit of 256 MiB) was skipped"};
  }
  body_size_ = *length;
  in_body_ = true;
  // Recurses once at most, as the body branch always returns. A length of 0 yields its empty
  // message at once, without waiting for more bytes.
  return Next();
}

}  // namespace lsp
