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
  long long next = 2;  // the number of the line after the next line break
  // A text that begins with a line break has no "1.": the break's piece
  // replaces it.
  const bool starts_with_break = *p == '\n' || (text.size() > 1 && p[0] == '\r' && p[1] == '\n');
  if (!starts_with_break) out.append("1.");
  for (;;) {
    const char* feed = FindByte(p, end, '\n');
    if (feed == end) {
      AppendRange(out, p, end);
      break;
    }
    // The CR right before the line feed belongs to the line break.
    AppendRange(out, p, feed != p && feed[-1] == '\r' ? feed - 1 : feed);
    out.append("\r\n");
    AppendDecimal(out, next++);
    out.push_back('.');
    p = feed + 1;
  }
  return out;
}
