// Diagnostics in the compilers' format, one line each:
//   FILE:LINE:COL: error: MESSAGE
//   FILE:LINE:COL: note: NOTE
// which editors' problem matchers, Vim's quickfix and Emacs' compilation
// mode read as they read gcc's. The error line is at the diagnostic's
// PrimaryLocation (the place of the fix when the indentation names it). The
// words "error" and "note" stay English in every language, since those tools
// look for them; columns are in the unit of the TextPlaces given (bytes, as
// gcc, by default).
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/messages.h"
#include "diagnostics/text_places.h"

namespace diag {

// Writes the error line of `d` and its note lines; `places` is of the text
// that `d` was found in.
void WriteCompilerStyle(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                        TextPlaces& places);

// Every diagnostic of `text`, as one string.
std::string FormatCompilerStyle(std::string_view file, std::string_view text,
                                const std::vector<Diagnostic>& diagnostics, Lang lang,
                                ColumnUnit unit = ColumnUnit::kByte);

}  // namespace diag
