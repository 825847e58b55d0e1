// The line-numbered form in which an opened file is shown.
//
// The first line gets the prefix "1." and every line break (a line feed with
// the carriage return right before it, if any: text/line_ends.h) becomes
// CR LF followed by the next line's number and a dot; all other bytes, a lone
// CR included, are copied unchanged. So a file shows the same whatever its
// line-end style. When the text begins with a line break there is no "1."
// and the first number written is 2 ("\nab" and "\r\nab" give "\r\n2.ab").
#pragma once

#include <string_view>

#include "engine/source_text.h"

// Numbers the text in `bytes` (up to the first NUL); an empty text gives an empty text.
SourceText NumberLines(std::string_view bytes);
