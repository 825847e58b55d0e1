// The bracket pair pass: one scan of a text for one kind of bracket.
//
// The pass appends that kind's section to a report: a note for every opener
// met while another of its kind is open (naming the line of the opener pushed
// last), a failure line for the first closer that finds no opener (the scan
// stops there), and one closing status line. It skips string and character
// literals simply (to the next quote of the same kind, no escapes, across
// lines), counts lines by the line feeds it lands on (not one at offset 0, not
// those inside a skipped literal), and examines every byte on its own. A quote
// with no partner ends the scan.
#pragma once

#include <string_view>

#include "engine/source_text.h"

struct BracketKind {
  char opener;
  char closer;
  const char* label;  // "()", "[]" or "{}", which starts the section's lines
};

inline constexpr BracketKind kRoundBrackets{'(', ')', "()"};
inline constexpr BracketKind kSquareBrackets{'[', ']', "[]"};
inline constexpr BracketKind kCurlyBrackets{'{', '}', "{}"};

// Scans the text in `bytes` (up to the first NUL) for `kind` and appends the section to
// `report`. Throws std::bad_alloc when memory runs out; the cells it pushed
// are released either way.
void BracketPass(std::string_view bytes, const BracketKind& kind, SourceText& report);
