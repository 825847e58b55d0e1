// Backslash-newline splices, which join two physical lines into one logical
// line before anything else in C is read, and so may fall anywhere: inside a
// name, a literal, a comment, or between the two bytes of "/*" or "*/".
#pragma once

#include <cstddef>
#include <string_view>

namespace diag {

// The length of the splice that begins at `i` (a backslash and LF, or a
// backslash, CR and LF), or 0 when none begins there or `i` is past the end.
inline std::size_t SpliceAt(std::string_view text, std::size_t i) {
  const std::size_t n = text.size();
  if (i >= n || text[i] != '\\') return 0;
  if (i + 1 < n && text[i + 1] == '\n') return 2;
  if (i + 2 < n && text[i + 1] == '\r' && text[i + 2] == '\n') return 3;
  return 0;
}

// The first place at or after `i` where no splice begins.
inline std::size_t PastSplices(std::string_view text, std::size_t i) {
  while (const std::size_t k = SpliceAt(text, i)) i += k;
  return i;
}

// Whether the line feed at `feed` ends a splice (a backslash before it,
// directly or with a CR between).
inline bool EndsSplice(std::string_view text, std::size_t feed) {
  if (feed >= 1 && text[feed - 1] == '\\') return true;
  return feed >= 2 && text[feed - 1] == '\r' && text[feed - 2] == '\\';
}

}  // namespace diag
