#include "text/line_ends.h"

#include <cstddef>

#include "engine/byte_scan.h"

LineEnd DetectLineEnd(std::string_view bytes) {
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  std::size_t crlf = 0;
  std::size_t lf = 0;
  for (const char* feed = FindByte(begin, end, '\n'); feed != end; feed = FindByte(feed + 1, end, '\n')) {
    if (feed != begin && feed[-1] == '\r') {
      ++crlf;
    } else {
      ++lf;
    }
  }
  return lf > crlf ? LineEnd::kLf : LineEnd::kCrLf;
}

SourceText WithLineEnds(std::string_view bytes, LineEnd style) {
  const std::string_view line_break = LineBreak(style);
  SourceText out;
  out.reserve(style == LineEnd::kCrLf ? bytes.size() + bytes.size() / 16 : bytes.size());
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  for (;;) {
    const char* feed = FindByte(p, end, '\n');
    if (feed == end) {
      AppendRange(out, p, end);
      return out;
    }
    const char* line_end = feed != p && feed[-1] == '\r' ? feed - 1 : feed;
    AppendRange(out, p, line_end);
    out.append(line_break);
    p = feed + 1;
  }
}
