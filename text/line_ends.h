// A document's line-end style: how the line breaks of the source box are
// written to its file.
//
// A line break of a text is a line feed together with the carriage return
// right before it, when there is one: "\r\n" and "\n" are both one break.
// Any other carriage return (a lone CR) is an ordinary byte of its line.
//
// Open decides the style from the file's breaks: CR LF or LF, whichever most
// of them are; a tie, and a file without any break, is CR LF (Windows' own).
// Save writes every break of the text in the document's style, so a file
// whose breaks are all of one style comes back byte for byte, and a file of
// mixed breaks comes back in its majority style.
#pragma once

#include <string_view>

#include "engine/source_text.h"

enum class LineEnd { kCrLf, kLf };

// The majority style of the line breaks of `bytes` (see above).
LineEnd DetectLineEnd(std::string_view bytes);

// `bytes` with every line break written in `style`.
SourceText WithLineEnds(std::string_view bytes, LineEnd style);

// The bytes of one line break in `style`.
inline std::string_view LineBreak(LineEnd style) { return style == LineEnd::kLf ? "\n" : "\r\n"; }
