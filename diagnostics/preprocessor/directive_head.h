// Reads the start of a preprocessor directive as the conditional branches
// need it: its name, the value of a condition that the line itself gives,
// and the macro a directive tests, defines or undefines.
//
// A condition's value is known when it is a decimal literal alone ("#if 0",
// "# elif 1 /* on */"), or a literal that decides it whatever follows:
// "0 && ..." with no "||" or "?" after, "1 || ..." with no "?" after.
// Anything else ("#if 0x1", "#if 0 < N", a condition continued by a splice)
// is unknown. A test of one macro is "#ifdef X", "#ifndef X", and
// "#if"/"#elif" of "defined X", "defined(X)" or "!defined(X)" alone.
// The line is read up to its line feed; nothing is evaluated beyond this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace diag {

enum class Known : std::uint8_t { kUnknown, kFalse, kTrue };

struct DirectiveHead {
  std::string_view name;         // the word after '#' and blanks; empty when none
  Known value = Known::kUnknown; // of an "#if"/"#elif" condition the line gives
  // The macro tested ("#ifdef X", "#if !defined(X)"), defined ("#define X")
  // or undefined ("#undef X"); empty for any other directive or condition.
  std::string_view macro;
  bool tests_defined = true;     // a test: true when it asks whether `macro` is defined
  bool about_cplusplus = false;  // an "#if..." line that names __cplusplus
};

// Reads the directive whose '#' is just before `after_hash` in `text`.
DirectiveHead ReadDirectiveHead(std::string_view text, std::size_t after_hash);

}  // namespace diag
