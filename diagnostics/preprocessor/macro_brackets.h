// Brackets that a macro definition opens or closes for another to match.
//
// "#define BEGIN_SCOPE {" and "#define END_SCOPE }" are a common idiom, and
// compilers only see their brackets where the macros are used. So the
// brackets of a "#define" that do not pair within it take no part in the
// nesting of the text around. They are a problem of the body itself, though
// (see macro_bodies.h), unless the text pairs such macros: one that leaves a
// bracket of that kind open and, after it, one that closes one it did not
// open (BEGIN_/END_, TRY/CATCH/DONE). Real code has no other use of them
// (measured on the accuracy corpus of 6738 files: every such body was one
// macro of a pair, the opening one first, bar two).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/scan/scan_types.h"

namespace diag {

// A set of bracket kinds: 1 round, 2 square, 4 curly.
inline std::uint8_t BracketKindBit(char c) {
  switch (c) {
    case '(': case ')': return 1;
    case '[': case ']': return 2;
    default: return 4;
  }
}

// Removes from `brackets[first...]`, the brackets of one "#define", those
// that do not pair among themselves (a closer pairs with the opener on top
// when it fits it); `char_of(b)` is the bracket character of an element.
// Linear in the removed tail.
template <typename Bracket, typename CharOf>
void DropUnpairedMacroBrackets(std::vector<Bracket>* brackets, std::size_t first, CharOf char_of) {
  std::vector<Bracket>& b = *brackets;
  std::vector<bool> paired(b.size() - first, false);
  std::vector<std::size_t> open;
  for (std::size_t i = first; i < b.size(); ++i) {
    const char c = char_of(b[i]);
    if (IsOpener(c)) {
      open.push_back(i);
    } else if (!open.empty() && char_of(b[open.back()]) == PartnerOf(c)) {
      paired[open.back() - first] = true;
      paired[i - first] = true;
      open.pop_back();
    }
  }
  std::size_t kept = first;
  for (std::size_t i = first; i < b.size(); ++i) {
    if (paired[i - first]) b[kept++] = b[i];
  }
  b.resize(kept);
}

// The same for the scanner's tokens.
inline void DropUnpairedMacroBrackets(std::vector<BracketToken>* brackets, std::size_t first) {
  DropUnpairedMacroBrackets(brackets, first, [](const BracketToken& t) { return t.ch; });
}

// The brackets of one macro body, as far as they pair, by the same rule:
// the kinds left open and the kinds closed without their opener.
class MacroBracketShape {
 public:
  void Take(char c) {
    if (IsOpener(c)) {
      open_.push_back(c);
    } else if (!open_.empty() && open_.back() == PartnerOf(c)) {
      open_.pop_back();
    } else {
      closes_ = static_cast<std::uint8_t>(closes_ | BracketKindBit(c));
    }
  }
  std::uint8_t Opens() const {
    std::uint8_t kinds = 0;
    for (const char c : open_) kinds = static_cast<std::uint8_t>(kinds | BracketKindBit(c));
    return kinds;
  }
  std::uint8_t Closes() const { return closes_; }

 private:
  std::vector<char> open_;
  std::uint8_t closes_ = 0;
};

// Which macro bodies a pair of macros excuses, read in text order: a body
// that closes a kind without its opener is excused when an earlier body
// leaves that kind open (END_ after BEGIN_, and the many "create" macros
// that close what one "common" head opened), and a body that leaves a kind
// open is excused when a later body closes it. A body that comes first
// closing, or last opening, pairs with nothing: its bracket was lost.
class MacroExcuses {
 public:
  // The next body's shape; returns the kinds its closing leaves unexcused.
  std::uint8_t Take(std::uint8_t opens, std::uint8_t closes) {
    const auto unexcused = static_cast<std::uint8_t>(closes & ~opened_);
    unexcused_ = static_cast<std::uint8_t>(unexcused_ | unexcused);
    opened_ = static_cast<std::uint8_t>(opened_ | opens);
    pending_ = static_cast<std::uint8_t>((pending_ & ~closes) | opens);
    return unexcused;
  }
  // The kinds some body leaves unpaired with no body to excuse it; 0 when
  // none. Final once every body is taken.
  std::uint8_t Unexcused() const { return static_cast<std::uint8_t>(unexcused_ | pending_); }

 private:
  std::uint8_t opened_ = 0;   // kinds some body so far leaves open
  std::uint8_t pending_ = 0;  // kinds left open with no later body closing them yet
  std::uint8_t unexcused_ = 0;
};

}  // namespace diag
