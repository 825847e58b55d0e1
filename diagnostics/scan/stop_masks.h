// Where the quick balance pass must look in a block of up to 64 bytes, as a
// bit mask: bit k is set when p[k] is a byte the pass stops at.
//
// Each mask has a plain form, a byte at a time through a table, and a bulk
// form that takes 16 bytes at a time with SSE2 where the compiler targets it.
// The bulk form is used for whole blocks of 64; it gives exactly the plain
// form's mask (the tests compare them) and reads nothing the plain form does
// not.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace diag::stop_masks {

constexpr std::size_t kBlock = 64;

// What ends a run of ordinary code.
struct CodeStops {
  bool brackets = true;    // ( ) [ ] { }, unless their nesting is not followed here
  bool line_feeds = false; // the end of a directive
};

// Code: the quotes, '/', '#' and, as asked, brackets and line feeds. Each
// byte's kind of stop as bits, so that the plain form costs a look-up.
enum CodeStopKind : std::uint8_t { kAlways = 1, kBracket = 2, kLineFeed = 4 };

struct CodeStopKinds {
  std::uint8_t kinds[256] = {};
  constexpr CodeStopKinds() {
    for (const unsigned char c : {'"', '\'', '/', '#'}) kinds[c] = kAlways;
    for (const unsigned char c : {'(', ')', '[', ']', '{', '}'}) kinds[c] = kBracket;
    kinds['\n'] = kLineFeed;
  }
};
inline constexpr CodeStopKinds kCodeStopKinds;

inline std::uint8_t WantedKinds(CodeStops stops) {
  return static_cast<std::uint8_t>(kAlways | (stops.brackets ? kBracket : 0) | (stops.line_feeds ? kLineFeed : 0));
}

// A literal opened by `quote`: its closing quote, a backslash, a line feed
// and, when `high_bytes`, every byte from 0x80 up.
inline bool IsLiteralStop(unsigned char c, char quote, bool high_bytes) {
  return c == static_cast<unsigned char>(quote) || c == '\\' || c == '\n' || (high_bytes && c >= 0x80);
}

// The plain forms, for `count` (at most 64) bytes from p.

inline std::uint64_t CodeStopMaskBytewise(const char* p, std::size_t count, CodeStops stops) {
  const std::uint8_t wanted = WantedKinds(stops);
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const bool stop = (kCodeStopKinds.kinds[static_cast<unsigned char>(p[k])] & wanted) != 0;
    mask |= std::uint64_t{stop} << k;
  }
  return mask;
}

inline std::uint64_t LiteralStopMaskBytewise(const char* p, std::size_t count, char quote, bool high_bytes) {
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < count; ++k) {
    mask |= std::uint64_t{IsLiteralStop(static_cast<unsigned char>(p[k]), quote, high_bytes)} << k;
  }
  return mask;
}

// A comment: each '*' followed by '/' (its end) or by a backslash (perhaps a
// splice inside "*/"). The byte after the last of `count` is read only when
// `next_exists`.
inline std::uint64_t CommentStopMaskBytewise(const char* p, std::size_t count, bool next_exists) {
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < count; ++k) {
    if (p[k] != '*' || (k + 1 == count && !next_exists)) continue;
    if (p[k + 1] == '/' || p[k + 1] == '\\') mask |= std::uint64_t{1} << k;
  }
  return mask;
}

#if defined(__SSE2__)

namespace sse2 {

inline __m128i Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Splat(char c) { return _mm_set1_epi8(c); }
inline __m128i Eq(__m128i v, char c) { return _mm_cmpeq_epi8(v, Splat(c)); }
inline std::uint64_t Bits(__m128i v, std::size_t shift) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(v))) << shift;
}

inline __m128i CodeStops16(const char* p, CodeStops stops) {
  const __m128i v = Load(p);
  // '"' and '#' differ in the low bit only, as do '(' and ')'; '[' and ']'
  // differ from '{' and '}' in the 0x20 bit only.
  const __m128i low_bit_off = _mm_and_si128(v, Splat(static_cast<char>(0xFE)));
  __m128i m = _mm_or_si128(_mm_or_si128(Eq(low_bit_off, '"'), Eq(v, '\'')), Eq(v, '/'));
  if (stops.brackets) {
    const __m128i lower = _mm_or_si128(v, Splat(0x20));
    m = _mm_or_si128(m, _mm_or_si128(Eq(low_bit_off, '('), _mm_or_si128(Eq(lower, '{'), Eq(lower, '}'))));
  }
  if (stops.line_feeds) m = _mm_or_si128(m, Eq(v, '\n'));
  return m;
}

}  // namespace sse2

// The bulk forms, for the 64 bytes from p.

inline std::uint64_t CodeStopMask(const char* p, CodeStops stops) {
  return sse2::Bits(sse2::CodeStops16(p, stops), 0) | sse2::Bits(sse2::CodeStops16(p + 16, stops), 16) |
         sse2::Bits(sse2::CodeStops16(p + 32, stops), 32) | sse2::Bits(sse2::CodeStops16(p + 48, stops), 48);
}

inline std::uint64_t LiteralStopMask(const char* p, char quote, bool high_bytes) {
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const __m128i v = sse2::Load(p + 16 * k);
    __m128i m = _mm_or_si128(_mm_or_si128(sse2::Eq(v, quote), sse2::Eq(v, '\\')), sse2::Eq(v, '\n'));
    if (high_bytes) m = _mm_or_si128(m, _mm_cmplt_epi8(v, _mm_setzero_si128()));
    mask |= sse2::Bits(m, 16 * k);
  }
  return mask;
}

// Reads the 65 bytes from p.
inline std::uint64_t CommentStopMask(const char* p) {
  std::uint64_t mask = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const __m128i star = sse2::Eq(sse2::Load(p + 16 * k), '*');
    const __m128i next = sse2::Load(p + 16 * k + 1);
    mask |= sse2::Bits(_mm_and_si128(star, _mm_or_si128(sse2::Eq(next, '/'), sse2::Eq(next, '\\'))), 16 * k);
  }
  return mask;
}

#else

inline std::uint64_t CodeStopMask(const char* p, CodeStops stops) { return CodeStopMaskBytewise(p, kBlock, stops); }
inline std::uint64_t LiteralStopMask(const char* p, char quote, bool high_bytes) {
  return LiteralStopMaskBytewise(p, kBlock, quote, high_bytes);
}
inline std::uint64_t CommentStopMask(const char* p) { return CommentStopMaskBytewise(p, kBlock, true); }

#endif

}  // namespace diag::stop_masks
