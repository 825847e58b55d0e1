#include "ui/box_fix.h"

#include <algorithm>

#include "engine/source_text.h"
#include "text/line_stripping.h"

namespace {

// The line (from 1) and byte column (from 1) of `offset` in `text`.
struct LineColumn {
  int line = 1;
  int column = 1;
};

LineColumn LineColumnOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  LineColumn at;
  at.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t feed = before.rfind('\n');
  at.column = 1 + static_cast<int>(feed == std::string_view::npos ? offset : offset - feed - 1);
  return at;
}

int LineFeeds(std::string_view text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::optional<BoxFix> BoxFixFor(const diag::Diagnostic& d, std::string_view numbered, TextEncoding encoding) {
  const std::string_view text = TextBeforeNul(numbered);
  // The diagnoses' own text: the one DiagnoseTextToSave diagnoses.
  const SourceText saved = TextToSave(text);
  std::optional<diag::FixIt> fix = diag::FixItFor(d, saved);
  if (!fix || fix->end > saved.size() || fix->begin > fix->end || !IsAscii(fix->text)) return std::nullopt;

  BoxFix box;
  const LineColumn begin = LineColumnOf(saved, fix->begin);
  const LineColumn end = LineColumnOf(saved, fix->end);
  box.start = BoxPosition(text, begin.line, begin.column, encoding);
  box.end = BoxPosition(text, end.line, end.column, encoding);
  box.start_line = begin.line;

  const bool numbers = SaveStripsLineNumbers(text);
  int line = begin.line;
  for (const char c : fix->text) {
    box.text.push_back(c);
    if (c == '\n' && numbers) box.text += std::to_string(++line) + ".";
  }
  if (!fix->removes) box.bracket_at = box.text.find(fix->bracket);
  const int added = LineFeeds(fix->text) - LineFeeds(std::string_view(saved).substr(fix->begin, fix->end - fix->begin));
  if (numbers && added != 0) box.renumber_from = begin.line + LineFeeds(fix->text) + 1;
  box.fix = std::move(*fix);
  return box;
}

bool AsksBeforeFixing(const diag::Diagnostic& d) { return d.confidence == diag::Confidence::kLow; }
