// The comment delimiter pass: one scan of a text for "/*" and "*/".
//
// Runs of '*' and '/' are taken two bytes at a time from their first byte:
// "/*" opens a comment (nested comments count), "*/" closes the innermost one
// or, with none open, fails the pass at once; "**" and "//" do nothing. String
// literals and line comments mean nothing to this pass, and it names no lines.
// A '*' or '/' as the last byte of the text neither opens nor closes.
#pragma once

#include <string_view>

#include "engine/source_text.h"

// Scans the text in `bytes` (up to the first NUL) and appends the one status line to
// `report`. Throws std::bad_alloc when memory runs out.
void CommentPass(std::string_view bytes, SourceText& report);
