// The line-numbered form in which an opened file is shown.
//
// The first line gets the prefix "1." and every line feed becomes CR LF
// followed by the next line's number and a dot; all other bytes, CR included,
// are copied unchanged. When the first byte is a line feed there is no "1."
// and the first number written is 2 ("\nab" gives "\r\n2.ab").
#pragma once

#include <string_view>

#include "engine/source_text.h"

// Numbers the text in `bytes` (up to the first NUL); an empty text gives an empty text.
SourceText NumberLines(std::string_view bytes);
