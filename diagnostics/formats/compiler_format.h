// Diagnostics in the compilers' format, one line each:
//   FILE:LINE:COL: error: MESSAGE
//   FILE:LINE:COL: note: NOTE
// which editors' problem matchers, Vim's quickfix and Emacs' compilation
// mode read as they read gcc's. The error line is at the diagnostic's
// PrimaryLocation (the place of the fix when the indentation names it). The
// words "error" and "note" stay English in every language, since those tools
// look for them; columns are in the unit of the TextPlaces given (bytes by
// default).
//
// For a terminal, as gcc and clang print them: each line may be followed by
// its source snippet (source_snippet.h: the source line, a caret, and under
// the error the fix-it of fix_its.h), and coloured with gcc's default
// colours (GCC_COLORS): the locus bold, "error:" bold red, "note:" bold
// cyan, the caret in its line's colour, inserted text green, removed red.
// The text of each first line is the same with or without all that.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

struct TerminalStyle {
  bool color = false;   // ANSI colours
  bool source = false;  // source snippets under the lines
};

// Writes the error line of `d` and its note lines; `text` is the text `d`
// was found in and `places` is of that text.
void WriteCompilerStyle(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                        std::string_view text, TextPlaces& places, const TerminalStyle& style = {});

// Every diagnostic of `text`, as one string.
std::string FormatCompilerStyle(std::string_view file, std::string_view text,
                                const std::vector<Diagnostic>& diagnostics, Lang lang,
                                ColumnUnit unit = ColumnUnit::kByte, const TerminalStyle& style = {});

// A line of the program's own ("kestrine-check: ..."), coloured as gcc
// colours its own ("gcc: note: ...") when `color`.
std::string ProgramLine(const std::string& program, const std::string& text, bool color);

}  // namespace diag
