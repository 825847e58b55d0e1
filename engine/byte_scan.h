// Fast search for the few bytes a pass cares about.
//
// The passes spend most of their time stepping over bytes that mean nothing
// to them; these helpers skip such bytes in bulk and stop on the first byte
// of a small set, or count the occurrences of one byte. They take 16 bytes at
// a time with SSE2 when the compiler targets it, otherwise 8 bytes at a time
// in a 64-bit word, and finish byte by byte. Every variant gives exactly the
// result of the plain byte loop, and none reads at or beyond `end`.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A set of one to kMaxMembers byte values.
class ByteSet {
 public:
  static constexpr std::size_t kMaxMembers = 4;

  ByteSet(std::initializer_list<char> members) {
    assert(members.size() >= 1 && members.size() <= kMaxMembers);
    // Unused slots repeat the first member, so that the bulk searches can
    // always compare all kMaxMembers slots.
    members_.fill(*members.begin());
    std::size_t slot = 0;
    for (const char c : members) {
      members_[slot++] = c;
      has_[static_cast<unsigned char>(c)] = true;
    }
  }

  bool Has(char c) const { return has_[static_cast<unsigned char>(c)]; }
  char Member(std::size_t slot) const { return members_[slot]; }

 private:
  std::array<bool, 256> has_{};
  std::array<char, kMaxMembers> members_{};
};

namespace byte_scan {

// The reference forms, also used for the bytes left over by the bulk forms.

inline const char* FindFirstOfBytewise(const char* p, const char* end, const ByteSet& set) {
  while (p < end && !set.Has(*p)) ++p;
  return p;
}

inline std::size_t CountBytewise(const char* p, const char* end, char c) {
  std::size_t count = 0;
  for (; p < end; ++p) count += *p == c ? 1 : 0;
  return count;
}

// Eight bytes at a time in a 64-bit word (any byte order).

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;  // 1 in each byte
constexpr std::uint64_t kLow7Bits = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is zero, and no other bit. (Adding
// 0x7F to the low seven bits sets the high bit of every byte but a zero one,
// and cannot carry into the next byte.)
inline std::uint64_t ZeroBytes(std::uint64_t word) {
  return ~(((word & kLow7Bits) + kLow7Bits) | word) & kHighBits;
}

inline const char* FindFirstOfSwar(const char* p, const char* end, const ByteSet& set) {
  std::array<std::uint64_t, ByteSet::kMaxMembers> patterns{};
  for (std::size_t slot = 0; slot < patterns.size(); ++slot) {
    patterns[slot] = kEveryByte * static_cast<unsigned char>(set.Member(slot));
  }
  for (; end - p >= 8; p += 8) {
    const std::uint64_t word = LoadWord(p);
    std::uint64_t hits = 0;
    for (const std::uint64_t pattern : patterns) hits |= ZeroBytes(word ^ pattern);
    if (hits != 0) return FindFirstOfBytewise(p, p + 8, set);
  }
  return FindFirstOfBytewise(p, end, set);
}

inline std::size_t CountSwar(const char* p, const char* end, char c) {
  const std::uint64_t pattern = kEveryByte * static_cast<unsigned char>(c);
  std::size_t count = 0;
  for (; end - p >= 8; p += 8) {
    // One bit per match, moved to the bottom of its byte; the multiplication
    // sums the eight bytes into the top one.
    const std::uint64_t matches = ZeroBytes(LoadWord(p) ^ pattern) >> 7;
    count += static_cast<std::size_t>((matches * kEveryByte) >> 56);
  }
  return count + CountBytewise(p, end, c);
}

#if defined(__SSE2__)
// Sixteen bytes at a time with SSE2.

inline __m128i LoadBlock(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline const char* FindFirstOfSse2(const char* p, const char* end, const ByteSet& set) {
  static_assert(ByteSet::kMaxMembers == 4, "one needle per member slot");
  const __m128i needle0 = _mm_set1_epi8(set.Member(0));
  const __m128i needle1 = _mm_set1_epi8(set.Member(1));
  const __m128i needle2 = _mm_set1_epi8(set.Member(2));
  const __m128i needle3 = _mm_set1_epi8(set.Member(3));
  for (; end - p >= 16; p += 16) {
    const __m128i block = LoadBlock(p);
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, needle0), _mm_cmpeq_epi8(block, needle1)),
                                      _mm_or_si128(_mm_cmpeq_epi8(block, needle2), _mm_cmpeq_epi8(block, needle3)));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(hits));  // bit i: byte i is in the set
    if (mask != 0) return p + __builtin_ctz(mask);
  }
  return FindFirstOfBytewise(p, end, set);
}

inline std::size_t CountSse2(const char* p, const char* end, char c) {
  const __m128i needle = _mm_set1_epi8(c);
  std::size_t count = 0;
  while (end - p >= 16) {
    // Each of the 16 byte lanes counts its matches (a match compares as -1,
    // subtracted); at most 255 blocks, so that no lane overflows.
    const std::ptrdiff_t blocks = (end - p) / 16 < 255 ? (end - p) / 16 : 255;
    const char* const stop = p + 16 * blocks;
    __m128i lanes = _mm_setzero_si128();
    for (; p != stop; p += 16) lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(LoadBlock(p), needle));
    // Sum the lanes: two 16-bit totals, one per half.
    const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
    count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4));
  }
  return count + CountBytewise(p, end, c);
}
#endif

}  // namespace byte_scan

// The first byte in [p, end) that belongs to `set`, or `end`.
inline const char* FindFirstOf(const char* p, const char* end, const ByteSet& set) {
#if defined(__SSE2__)
  return byte_scan::FindFirstOfSse2(p, end, set);
#else
  return byte_scan::FindFirstOfSwar(p, end, set);
#endif
}

// How many bytes in [p, end) equal `c`.
inline std::size_t CountByte(const char* p, const char* end, char c) {
#if defined(__SSE2__)
  return byte_scan::CountSse2(p, end, c);
#else
  return byte_scan::CountSwar(p, end, c);
#endif
}

// The first byte in [p, end) equal to `c`, or `end`.
inline const char* FindByte(const char* p, const char* end, char c) {
  if (p >= end) return end;
  const void* found = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return found == nullptr ? end : static_cast<const char*>(found);
}
