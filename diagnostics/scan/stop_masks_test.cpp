/*
 * Compares the bulk masks with the plain ones over generated blocks, then compares the plain ones
 * with bit positions written out by hand, so that the second test anchors the first. Where SSE2 is
 * not targeted the bulk forms call the plain ones, and the first test holds trivially.
 */
#include "diagnostics/scan/stop_masks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace diag::stop_masks {
namespace {

// Blocks of every byte value, and random blocks weighted towards the bytes
// the masks look for, each at every alignment of a 16-byte load.
std::vector<std::string> Blocks() {
  std::vector<std::string> blocks;
  for (int first = 0; first < 256; first += kBlock) {
    // One byte more than a block, because the comment mask reads the byte after the last: a '*' at
    // offset 63 counts only if byte 64 is '/' or a backslash.
    std::string block(kBlock + 1, '\0');
    for (std::size_t k = 0; k <= kBlock; ++k) block[k] = static_cast<char>((first + k) % 256);
    blocks.push_back(block);
  }
  // A fixed seed gives the same blocks on every run, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string usual = "()[]{}\"'/#*\\\n a\x80\xff";
  for (int round = 0; round < 400; ++round) {
    std::string block(kBlock + 1, '\0');
    for (char& c : block) {
      c = random() % 2 ? usual[random() % usual.size()] : static_cast<char>(random() % 256);
    }
    blocks.push_back(block);
  }
  return blocks;
}

TEST(StopMasks, BulkFormsGiveThePlainMasks) {
  for (const std::string& block : Blocks()) {
    const char* p = block.data();
    for (const bool brackets : {false, true}) {
      for (const bool line_feeds : {false, true}) {
        const CodeStops stops{brackets, line_feeds};
        EXPECT_EQ(CodeStopMask(p, stops), CodeStopMaskBytewise(p, kBlock, stops));
      }
    }
    for (const char quote : {'"', '\''}) {
      for (const bool high : {false, true}) {
        EXPECT_EQ(LiteralStopMask(p, quote, high), LiteralStopMaskBytewise(p, kBlock, quote, high));
      }
    }
    EXPECT_EQ(CommentStopMask(p), CommentStopMaskBytewise(p, kBlock, true));
  }
}

std::uint64_t Bits(std::initializer_list<int> offsets) {
  std::uint64_t mask = 0;
  for (const int k : offsets) mask |= std::uint64_t{1} << k;
  return mask;
}

TEST(StopMasks, PlainMasksNameTheirBytes) {
  const std::string code = "a(b)[c]{d}\"'/#\n*\\";
  // The '*' at 15 and the backslash at 16 stay clear, since neither stops a run of code.
  EXPECT_EQ(CodeStopMaskBytewise(code.data(), code.size(), CodeStops{true, true}),
            Bits({1, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(CodeStopMaskBytewise(code.data(), code.size(), CodeStops{false, false}), Bits({10, 11, 12, 13}));
  const std::string literal = "a\"'\\\n\x80";
  EXPECT_EQ(LiteralStopMaskBytewise(literal.data(), literal.size(), '"', false), Bits({1, 3, 4}));
  EXPECT_EQ(LiteralStopMaskBytewise(literal.data(), literal.size(), '\'', true), Bits({2, 3, 4, 5}));
  // "*/" and "*\" count; a '*' last in the text looks no further.
  const std::string comment = "**/ *\\ * *";
  // The '*' at 0 is followed by another '*', and the one at 7 by a space, so neither counts.
  EXPECT_EQ(CommentStopMaskBytewise(comment.data(), comment.size(), false), Bits({1, 4}));
  EXPECT_EQ(CommentStopMaskBytewise(comment.data(), 1, true), 0U);
}

}  // namespace
}  // namespace diag::stop_masks
