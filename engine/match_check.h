// The check run: what the check button does with the text of the source box.
//
// Runs the round, square and curly bracket passes and the comment pass over
// the same text, each from the start with its own stack, and returns the
// report: the header line, then each pass's section followed by a separator
// line. The report is code page 936 text with CR LF line ends. Running it
// twice on the same text gives the same report; it has no other effect.
#pragma once

#include <string_view>

#include "engine/source_text.h"

// Throws std::bad_alloc when memory runs out.
SourceText RunMatchCheck(std::string_view text);
