// Removing the line-number prefixes before a text is saved.
//
// A prefix is one or more ASCII digits and a dot, at the start of the text or
// right after a line feed. Only such prefixes are removed: a line typed
// without one, or whose prefix was deleted, is kept as it stands. So every
// text that NumberLines makes strips back to the original bytes (with every
// line break as CR LF), also after edits that keep the prefixes; the save
// then writes the breaks in the document's style (text/line_ends.h).
#pragma once

#include <string_view>

#include "engine/source_text.h"
#include "text/line_ends.h"

// The text in `bytes` (up to the first NUL) without its line-number prefixes.
SourceText StripLineNumbers(std::string_view bytes);

// Whether saving the text in `bytes` removes its prefixes: when it begins with '1', as a
// numbered text does, or with the numbered form of an empty first line
// ("\r\n" and a prefix). Any other text is saved exactly as it stands.
bool SaveStripsLineNumbers(std::string_view bytes);

// What saving the text in `bytes` writes: stripped when SaveStripsLineNumbers, else as is,
// with every line break in `style`.
SourceText TextToSave(std::string_view bytes, LineEnd style = LineEnd::kCrLf);
