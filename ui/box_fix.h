// A diagnosis's repair (diagnostics/repair/fix_its.h) as an edit of the source box.
//
// The diagnoses are made on the text as Save writes it, while the box holds
// that text line-numbered (text/line_numbering.h). BoxFixFor finds the
// diagnosis's fix-it in the saved text and says where it goes in the box, in
// the box's UTF-16 units (text/box_position.h); ApplyBoxFix turns that into
// the one replacement the window makes, so that the edit box's own undo takes
// it back whole.
//
// The box stays numbered as Open numbers a file: a line the fix adds gets its
// number, and when the fix adds or removes a line, every numbered line below
// it takes its new number (a line typed without a number keeps none). So what
// Save writes afterwards is exactly the saved text with the fix applied, and
// the numbers the box shows are the lines a new check names. A box whose save
// keeps the text as it stands (one never numbered) gets the fix alone.
//
// A fix's own text is ASCII (brackets, blanks, line breaks), the same in
// every encoding; the box's other characters are never converted, so nothing
// the encoding cannot hold is lost.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/diagnostic.h"
#include "diagnostics/repair/fix_its.h"
#include "text/box_position.h"
#include "text/document_encoding.h"

struct BoxFix {
  diag::FixIt fix;  // the fix-it on the text as Save writes it
  // The box range the fix replaces, in UTF-16 units of the box.
  std::size_t start = 0;
  std::size_t end = 0;
  // What replaces it: the fix's text, a number prefix after each line break.
  std::string text;
  // Where the inserted bracket stands in `text` (empty for a removal).
  std::size_t bracket_at = 0;
  // The line (from 1) where the range starts.
  int start_line = 1;
  // 0 when the lines below keep their numbers; else the number that the
  // first line after the end's line takes.
  int renumber_from = 0;
};

// The repair of `d` in the box holding `numbered` (its text in the
// document's encoding); nullopt when `d` has none.
std::optional<BoxFix> BoxFixFor(const diag::Diagnostic& d, std::string_view numbered, TextEncoding encoding);

// Whether the window asks before applying the fix of `d`: when the place is
// a guess without an indentation clue.
bool AsksBeforeFixing(const diag::Diagnostic& d);

// `tail` with the number prefix of every line that begins after one of its
// line feeds replaced by its number, counting from `first`; lines without a
// prefix, and the text before the first line feed, are copied as they are.
template <typename Char>
std::basic_string<Char> RenumberLinesAfterFirst(std::basic_string_view<Char> tail, int first) {
  std::basic_string<Char> out;
  out.reserve(tail.size() + tail.size() / 16);
  int number = first;
  std::size_t from = 0;
  for (;;) {
    const std::size_t feed = tail.find(Char('\n'), from);
    if (feed == std::basic_string_view<Char>::npos) {
      out.append(tail.substr(from));
      return out;
    }
    out.append(tail.substr(from, feed + 1 - from));
    from = feed + 1;
    const std::size_t prefix = NumberPrefixLength(tail.substr(from));
    if (prefix > 0) {
      for (const char c : std::to_string(number) + ".") out.push_back(static_cast<Char>(c));
      from += prefix;
    }
    ++number;
  }
}

// The replacement that applies `fix` to the box's text `box`: the range
// [start, end) of `box` becomes `text`; afterwards [select_start,
// select_end) is what the fix changed, the bracket it inserted (at the place
// of a removal, nothing).
template <typename Char>
struct BoxReplacement {
  std::size_t start = 0;
  std::size_t end = 0;
  std::basic_string<Char> text;
  std::size_t select_start = 0;
  std::size_t select_end = 0;
};

template <typename Char>
BoxReplacement<Char> ApplyBoxFix(std::basic_string_view<Char> box, const BoxFix& fix) {
  const auto widen = [](std::basic_string<Char>& out, const std::string& ascii) {
    for (const char c : ascii) out.push_back(static_cast<Char>(c));
  };
  BoxReplacement<Char> r;
  r.start = fix.start;
  r.end = fix.end;
  const bool renumber = fix.renumber_from > 0 && fix.start <= fix.end && fix.end <= box.size();
  if (renumber) {
    // From the start of the fix's line to the end of the text, each
    // numbered line with the number of its place.
    const auto npos = std::basic_string_view<Char>::npos;
    const std::size_t feed = fix.start > 0 ? box.rfind(Char('\n'), fix.start - 1) : npos;
    r.start = feed == npos ? 0 : feed + 1;
    const std::basic_string_view<Char> head = box.substr(r.start, fix.start - r.start);
    const std::size_t prefix = NumberPrefixLength(head);
    if (prefix > 0) widen(r.text, std::to_string(fix.start_line) + ".");
    r.text.append(head.substr(prefix));
  }
  const std::size_t fix_start = r.start + r.text.size();
  widen(r.text, fix.text);
  if (renumber) {
    r.text += RenumberLinesAfterFirst(box.substr(fix.end), fix.renumber_from);
    r.end = box.size();
  }
  r.select_start = fix_start + (fix.fix.removes ? 0 : fix.bracket_at);
  r.select_end = r.select_start + (fix.fix.removes ? 0 : 1);
  return r;
}
