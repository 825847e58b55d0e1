// Well-formed UTF-8: whether a text is, which decides how the diagnostics read
// its non-ASCII bytes (UTF-8, or else code page 936), and the length of the
// character at a place, for the writers that must pass only characters on.
#pragma once

#include <cstddef>
#include <string_view>

namespace diag {

// The length (1 to 4) of the well-formed UTF-8 character that begins at
// `text[i]`, or 0 when none does there: an overlong form, a UTF-16
// surrogate, something above U+10FFFF, a stray continuation byte or a
// character cut short by the end. `i` must be inside `text`.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i);

// True when `text` is well-formed UTF-8 (pure ASCII included): a character
// begins at each place after the one before.
bool IsValidUtf8(std::string_view text);

}  // namespace diag
