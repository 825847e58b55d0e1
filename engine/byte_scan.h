// Fast search for the few bytes a pass cares about.
//
// The passes spend most of their time stepping over bytes that mean nothing
// to them; these helpers skip such bytes in bulk and stop on the first byte
// of a small set. They never read at or beyond `end`.
#pragma once

#include <array>
#include <cstring>
#include <initializer_list>

// A set of byte values, tested by table look-up.
class ByteSet {
 public:
  ByteSet(std::initializer_list<char> members) {
    for (char c : members) has_[static_cast<unsigned char>(c)] = true;
  }
  bool Has(char c) const { return has_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> has_{};
};

// The first byte in [p, end) that belongs to `set`, or `end`.
inline const char* FindFirstOf(const char* p, const char* end, const ByteSet& set) {
  while (end - p >= 4) {
    if (set.Has(p[0])) return p;
    if (set.Has(p[1])) return p + 1;
    if (set.Has(p[2])) return p + 2;
    if (set.Has(p[3])) return p + 3;
    p += 4;
  }
  while (p < end && !set.Has(*p)) ++p;
  return p;
}

// The first byte in [p, end) equal to `c`, or `end`.
inline const char* FindByte(const char* p, const char* end, char c) {
  if (p >= end) return end;
  const void* found = std::memchr(p, c, static_cast<std::size_t>(end - p));
  return found == nullptr ? end : static_cast<const char*>(found);
}
