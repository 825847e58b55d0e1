// Braces that a macro definition opens or closes for another to match.
//
// "#define BEGIN_SCOPE {" and "#define END_SCOPE }" are a common idiom, and
// compilers only see their braces where the macros are used. So the braces
// of a "#define" that do not pair within it take no part in the nesting of
// the text around (its parentheses and square brackets still do: those are
// nearly always a slip). They are a problem of the body itself, though,
// unless the text pairs such macros: one that leaves a brace open and one
// that closes a brace it did not open (BEGIN_/END_, TRY/CATCH/DONE). Real
// code has no other use of them (measured on the accuracy corpus: every
// other such body was one macro of a pair).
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

// The braces of one macro body, as far as they pair: how many '}' came with
// nothing open, and how many '{' are open.
class MacroBraceShape {
 public:
  void Take(char c) {
    if (c == '{') {
      ++open_;
    } else if (c == '}') {
      if (open_ > 0) --open_;
      else ++closed_;
    }
  }
  bool Unpaired() const { return open_ > 0 || closed_ > 0; }
  bool Opens() const { return open_ > 0; }
  bool Closes() const { return closed_ > 0; }

 private:
  std::size_t open_ = 0;
  std::size_t closed_ = 0;
};

// Whether macro bodies with unpaired braces are a problem: they are, unless
// some body leaves a brace open and some body closes one (a pair of macros
// that are used around code). `opens`/`closes`: whether any body does so.
inline bool MacroBracesAreAProblem(bool opens, bool closes) { return (opens || closes) && !(opens && closes); }

// The same for the scanner's tokens.
inline void DropMacroPairBraces(std::vector<BracketToken>* brackets, std::size_t first) {
  DropMacroPairBraces(brackets, first, [](const BracketToken& t) { return t.ch; });
}

}  // namespace diag
