// The comment that asks kestrine-check to leave a file alone, for files
// that are meant not to balance (test fragments, templates):
//   /* kestrine-check: off */   or   // kestrine-check: off
// on one of the file's first 5 lines.
#pragma once

#include <cstddef>
#include <string_view>

constexpr std::size_t kOffMarkerLines = 5;

// The line (from 1) of the marker in `text`, or 0 when it has none.
std::size_t OffMarkerLine(std::string_view text);
