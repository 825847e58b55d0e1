// The few words of C that the scanner reads around a position: identifier
// characters, labels and the keywords that head a statement.
#pragma once

#include <cstddef>
#include <string_view>

namespace diag {

inline bool IsIdentStart(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// Whether the code at `i` is a label: "name:" (not "name::"), "case ..." or
// "default".
bool IsLabelAt(std::string_view text, std::size_t i);

// Whether the word just before `i` (blanks between) is if, for, while or
// switch: a '(' at `i` then holds a statement head's condition (and a '{' there
// is one too many).
bool AfterStatementKeyword(std::string_view text, std::size_t i);

// The word that ends just before `i`, past blanks on its line; empty when
// the code before is no word.
std::string_view WordBefore(std::string_view text, std::size_t i);

// The offset of the first code at or after `i`, past blanks, line feeds
// and comments; the text's size when none follows (or a comment runs to
// its end).
std::size_t NextCode(std::string_view text, std::size_t i);

// Whether the code from `i` on, past blanks, line feeds and comments,
// begins with the word `word`.
bool WordFollows(std::string_view text, std::size_t i, std::string_view word);

}  // namespace diag
