#include "text/line_numbering.h"

#include "engine/byte_scan.h"
#include "engine/report_text.h"

SourceText NumberLines(std::string_view bytes) {
  const std::string_view text = TextBeforeNul(bytes);
  SourceText out;
  if (text.empty()) return out;
  // Each prefix costs a few bytes; lines are rarely shorter than that.
  out.reserve(text.size() + text.size() / 4 + 16);

  const char* p = text.data();
  const char* const end = p + text.size();
  long long next = 2;  // the number of the line after the next line feed
  if (*p == '\n') {
    next = 2;  // the first line's "1." is replaced by the line feed's piece
  } else {
    out.append("1.");
  }
  for (;;) {
    const char* feed = FindByte(p, end, '\n');
    AppendRange(out, p, feed);
    if (feed == end) break;
    out.append("\r\n");
    AppendDecimal(out, next++);
    out.push_back('.');
    p = feed + 1;
  }
  return out;
}
