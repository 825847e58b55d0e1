// The source lines a compiler prints under a diagnostic's line, gcc's way:
//    11 |     return total;
//       |     ^
//       |     }
// the line of the place with its number, a caret under the place's column,
// and the fix-it (fix_its.h) when there is one: an inserted bracket under
// the place it goes, '-' under what it removes, and a new line as
//   +++ |+    }
// before (or after) the line it joins. Columns are the terminal's: tabs
// expand to stops every 8, wide characters take 2 cells; a byte that is not
// part of a UTF-8 character, and a control character, shows as <XX> (its
// hex value), so nothing printed can move the cursor or garble a UTF-8
// terminal. A line longer than kSnippetBytes shows only about that many
// bytes around the place, so the work per snippet is bounded. The snippet's lines end with "\n".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

constexpr std::size_t kSnippetBytes = 480;

// The escape sequences that colour a snippet's parts; empty for no colour.
struct SnippetColors {
  std::string caret;   // the caret (the diagnostic's own colour)
  std::string insert;  // inserted text
  std::string remove;  // the '-' under removed text
  std::string reset;   // back to plain
};

// The snippet of the place at byte `offset` of `text`, with `fix` (of the
// same text) when not null; `places` (of `text`, any unit) gives line numbers.
std::string SourceSnippet(std::string_view text, TextPlaces& places, std::size_t offset, const FixIt* fix,
                          const SnippetColors& colors);

}  // namespace diag
