#include "text/line_stripping.h"

#include "engine/byte_scan.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The offset just past a prefix (digits and a dot) that starts at `at`, or
// `at` itself when none starts there.
std::size_t SkipPrefix(std::string_view text, std::size_t at) {
  std::size_t i = at;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i > at && i < text.size() && text[i] == '.') return i + 1;
  return at;
}

}  // namespace

SourceText StripLineNumbers(std::string_view bytes) {
  const std::string_view text = TextBeforeNul(bytes);
  SourceText out;
  out.reserve(text.size());
  const char* const end = text.data() + text.size();
  std::size_t from = SkipPrefix(text, 0);
  for (;;) {
    const char* p = text.data() + from;
    const char* feed = FindByte(p, end, '\n');
    if (feed == end) {
      AppendRange(out, p, end);
      break;
    }
    AppendRange(out, p, feed + 1);
    from = SkipPrefix(text, static_cast<std::size_t>(feed + 1 - text.data()));
  }
  return out;
}

bool SaveStripsLineNumbers(std::string_view bytes) {
  const std::string_view text = TextBeforeNul(bytes);
  if (!text.empty() && text[0] == '1') return true;
  return text.size() > 2 && text[0] == '\r' && text[1] == '\n' && SkipPrefix(text, 2) != 2;
}

SourceText TextToSave(std::string_view bytes, LineEnd style) {
  const std::string_view text = TextBeforeNul(bytes);
  if (SaveStripsLineNumbers(text)) return WithLineEnds(StripLineNumbers(text), style);
  return WithLineEnds(text, style);
}
