// Braces that a macro definition opens or closes for another to match.
//
// "#define BEGIN_SCOPE {" and "#define END_SCOPE }" are a common idiom, and
// compilers only see their braces where the macros are used; a definition
// on its own is fine C however its braces balance. So the braces of a
// "#define" that do not pair within it take no part in nesting (its
// parentheses and square brackets still do: those are nearly always a slip).
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/scan_types.h"

namespace diag {

// Removes from `brackets[first...]`, the brackets of one "#define", the
// braces that do not pair among themselves. Linear in the removed tail.
void DropMacroPairBraces(std::vector<BracketToken>* brackets, std::size_t first);

}  // namespace diag
