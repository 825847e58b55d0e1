// SourceText: the 8-bit text that every part of the checker works on.
//
// A SourceText is a string of bytes in code page 936 that ends at its first
// NUL byte; nothing after that byte is ever examined. Positions are byte
// offsets from 0, and every byte is examined on its own (double-byte
// characters are not recognised).
#pragma once

#include <cstring>
#include <string>
#include <string_view>

using SourceText = std::string;

// The part of `bytes` that a SourceText holds: everything before the first NUL.
inline std::string_view TextBeforeNul(std::string_view bytes) {
  const void* nul = std::memchr(bytes.data(), '\0', bytes.size());
  if (nul == nullptr) return bytes;
  return bytes.substr(0, static_cast<const char*>(nul) - bytes.data());
}

// Appends the bytes [from, to) to `out`. (std::string's append of an iterator
// pair goes through its general replace, several times slower for the short
// pieces that reports and numbered texts are made of.)
inline void AppendRange(SourceText& out, const char* from, const char* to) {
  out.append(from, static_cast<std::size_t>(to - from));
}
