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
// switch: a '(' at `i` then holds a statement head's condition.
bool AfterStatementKeyword(std::string_view text, std::size_t i);

}  // namespace diag
