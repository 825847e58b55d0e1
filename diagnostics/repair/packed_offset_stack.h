// A stack of (offset, tag) entries whose offsets do not fall from bottom to
// top, kept in about one byte an entry where brackets stand close together:
// the stack of a text's open brackets, which may be as deep as the text is
// long, in memory that the text's own size bounds.
//
// Each entry is the distance from the entry below it (from offset 0 for the
// bottom one) and a tag of three bits. Its last byte, the head, holds the
// tag, the distance's two low bits and how many bytes below it hold the
// rest of the distance (0 to 4, least significant first), so the stack is
// read from the top down. Bytes are kept in blocks of 64 KiB; none is ever
// copied, and a block once taken is kept until the stack goes.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace diag {

class PackedOffsetStack {
 public:
  // `offset` must not be below the top entry's; `tag` < 8.
  void Push(std::uint32_t offset, std::uint8_t tag) {
    assert(offset >= top_ && tag < 8);
    const std::uint32_t distance = offset - top_;
    std::uint32_t rest = distance >> 2;
    unsigned extra = 0;
    while (rest != 0) {
      PushByte(static_cast<std::uint8_t>(rest & 0xFF));
      rest >>= 8;
      ++extra;
    }
    PushByte(static_cast<std::uint8_t>(tag | extra << 3 | (distance & 3) << 6));
    top_ = offset;
    ++size_;
  }

  bool Empty() const { return block_ == 0 && fill_ == 0; }
  std::uint8_t TopTag() const { return Top() & 7; }
  std::uint32_t TopItem() const { return top_; }

  // Removes the top entry; returns its offset.
  std::uint32_t Pop() {
    const std::uint32_t offset = top_;
    const std::uint8_t head = PopByte();
    std::uint32_t rest = 0;
    for (unsigned extra = head >> 3 & 7; extra > 0; --extra) rest = rest << 8 | PopByte();
    top_ -= rest << 2 | head >> 6;
    --size_;
    return offset;
  }

  // Entries held.
  std::size_t Size() const { return size_; }

  // Bytes held (for the tests).
  std::size_t Bytes() const { return block_ * kBlockSize + fill_; }

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;

  void PushByte(std::uint8_t b) {
    if (fill_ == kBlockSize || blocks_.empty()) {
      if (!blocks_.empty()) ++block_;
      if (block_ == blocks_.size()) blocks_.emplace_back(new std::uint8_t[kBlockSize]);  // written before read
      fill_ = 0;
    }
    blocks_[block_][fill_++] = b;
  }

  std::uint8_t Top() const { return fill_ > 0 ? blocks_[block_][fill_ - 1] : blocks_[block_ - 1][kBlockSize - 1]; }

  std::uint8_t PopByte() {
    if (fill_ == 0) {
      --block_;
      fill_ = kBlockSize;
    }
    return blocks_[block_][--fill_];
  }

  std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
  std::size_t block_ = 0;  // the block the top byte is in (or goes to)
  std::size_t fill_ = 0;   // bytes used of that block
  std::uint32_t top_ = 0;  // the top entry's offset (0 when empty)
  std::size_t size_ = 0;
};

}  // namespace diag
