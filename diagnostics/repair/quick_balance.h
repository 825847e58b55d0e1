// A fast answer to the question most texts raise: does it balance?
//
// QuicklyBalanced(text) is true only when the C scanner (c_scanner.h) finds
// no lexical problem in `text`, every bracket it keeps pairs in order, every
// conditional's branches have one shape and no macro body leaves a bracket
// unpaired unexcused (NothingToDiagnose, diagnose.h), so that Diagnose has
// nothing to say. It reads C as the scanner does: string and character
// literals with their escapes, comments, splices, directives, the branches
// of conditionals and their shapes, the brackets of macro definitions, C++
// raw strings, and the byte pairs of a code page 936 text. But it keeps none of
// what the scanner notes for the culprit search (lines, indentation,
// statements, positions): it only follows the nesting of brackets on a
// stack, and passes over everything else 64 bytes at a time.
//
// False whenever the text has a problem, and also for the few rare shapes it
// leaves to the scanner rather than follow fast: a splice at the edge of
// "/*" or "*/", a "//" comment continued by a splice, a '#' first on a line
// that a splice continues, brackets nested more than 65 536 deep. A caller
// that gets false runs the full scan.
//
// A numbered text (LineStarts::kNumbered) is answered for the text as saved:
// a line may begin with a number prefix, ASCII digits and a dot, first in the
// text or right after a line feed, and the answer is the one for the text
// without those prefixes, which need not be made for it.
//
// One pass, linear in the text; memory grows only with the depth of nesting.
#pragma once

#include <cstdint>
#include <string_view>

namespace diag {

enum class LineStarts { kAsIs, kNumbered };

bool QuicklyBalanced(std::string_view text, LineStarts starts = LineStarts::kAsIs);

// What the same reading hears of the nesting: every bracket that takes part
// in it, in the order the scanner's tokens have (a "#define"'s brackets at
// the end of its line, without those that do not pair within it), with its
// offset and whether it stands on a directive's line.
class NestingSink {
 public:
  virtual void Take(char c, std::uint32_t at, bool in_directive) = 0;

 protected:
  ~NestingSink() = default;
};

// Reads the whole text as QuicklyBalanced does, telling `sink` of each
// bracket of the nesting. False when it leaves the text to the scanner: a
// lexical problem (an unfinished comment or literal, a stray "*/") or one of
// the rare shapes above; the sink has then heard only part of the text.
bool FollowNesting(std::string_view text, NestingSink* sink);

}  // namespace diag
