// One problem found in a C text, as the formatters show it.
//
// Every diagnostic has one primary position; the other positions it may
// carry become "note" lines (or SARIF related locations).
#pragma once

#include <cstdint>

#include "diagnostics/repair/culprit.h"
#include "diagnostics/repair/nesting_rules.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

enum class DiagnosticKind : std::uint8_t {
  kUnmatchedCloser,      // `bracket` at `at` has no opener
  kWrongCloser,          // `bracket` at `at` does not fit `other_bracket` opened at `other`
  kNeverClosed,          // opener `bracket` at `at`; cut off by `other_bracket` at `other` if has_other
  kUnterminatedComment,  // at the "/*"
  kUnterminatedString,   // at the opening '"'
  kUnterminatedChar,     // at the opening '\''
  kStrayCommentEnd,      // "*/" outside a comment
};

struct Diagnostic {
  DiagnosticKind kind = DiagnosticKind::kUnmatchedCloser;
  Position at;
  char bracket = 0;
  bool has_other = false;
  Position other;
  char other_bracket = 0;
  // A guess about where the missing partner belongs (kNone when no guess).
  Confidence confidence = Confidence::kNone;
  bool has_hint = false;
  Position hint;  // before it for a missing '}', after the code ending there for a missing '{'
  // The guess rests on C's statements and the idioms of a program (an else
  // needs its if, main ends with its return, ...) where the indentation
  // says nothing (culprit.h), not on the indentation.
  bool placed_by_statements = false;
  // The guess found the bracket itself one too many (ChooseRepair,
  // fix_its.h): the repair takes it out, and the problem is shown at it.
  bool one_too_many = false;
  // Of a '{' one too many: no code follows it to the end of the text.
  bool encloses_nothing = false;
  // Of a '{' one too many: no head begins its block, and the braces pair
  // without it (the guess closed it right where it stands).
  bool heads_nothing = false;
  // Of a '{' one too many: it stands between a statement's keyword and its
  // '(' ("if{(n>0){").
  bool before_heads_paren = false;
  // For a '{' never closed: the offset of the line whose indentation its
  // block's '}' takes (the line where its statement began, unless the '{'
  // begins a line); kUnknownLine when not known.
  static constexpr std::uint32_t kUnknownLine = 0xFFFFFFFFu;
  std::uint32_t block_line_start = kUnknownLine;
};

// The diagnostic kind of a problem the nesting rules find.
inline DiagnosticKind DiagnosticKindOf(BracketProblemKind kind) {
  switch (kind) {
    case BracketProblemKind::kUnmatchedCloser: return DiagnosticKind::kUnmatchedCloser;
    case BracketProblemKind::kWrongCloser: return DiagnosticKind::kWrongCloser;
    case BracketProblemKind::kNeverClosed: return DiagnosticKind::kNeverClosed;
  }
  return DiagnosticKind::kUnmatchedCloser;
}

}  // namespace diag
