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
// braces that do not pair among themselves; `char_of(b)` is the bracket
// character of an element. Linear in the removed tail.
template <typename Bracket, typename CharOf>
void DropMacroPairBraces(std::vector<Bracket>* brackets, std::size_t first, CharOf char_of) {
  std::vector<Bracket>& b = *brackets;
  std::vector<bool> paired(b.size() - first, false);
  std::vector<std::size_t> open;
  for (std::size_t i = first; i < b.size(); ++i) {
    if (char_of(b[i]) == '{') {
      open.push_back(i);
    } else if (char_of(b[i]) == '}' && !open.empty()) {
      paired[open.back() - first] = true;
      paired[i - first] = true;
      open.pop_back();
    }
  }
  std::size_t kept = first;
  for (std::size_t i = first; i < b.size(); ++i) {
    const bool brace = char_of(b[i]) == '{' || char_of(b[i]) == '}';
    if (!brace || paired[i - first]) b[kept++] = b[i];
  }
  b.resize(kept);
}

// The same for the scanner's tokens.
inline void DropMacroPairBraces(std::vector<BracketToken>* brackets, std::size_t first) {
  DropMacroPairBraces(brackets, first, [](const BracketToken& t) { return t.ch; });
}

}  // namespace diag
