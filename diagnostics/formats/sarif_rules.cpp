/*
 * Holds one fixed table of rules and gives access to it by pointer, count and kind. The log writer
 * walks the table in order for its "rules" array and uses the same positions as ruleIndex, so both
 * follow when rows move.
 */
#include "diagnostics/formats/sarif_rules.h"

namespace diag {

namespace {

// Fields are filled by position, in SarifRule's declaration order. The id also goes into the log's
// fingerprints, so renaming one changes the fingerprints of the results under that rule, while the
// descriptions can be reworded without that effect. A new DiagnosticKind needs its own row.
const SarifRule kRules[] = {
    {DiagnosticKind::kUnmatchedCloser, "unmatched-closer", "UnmatchedClosingBracket",
     "A closing bracket has no opening bracket.",
     "A ')', ']' or '}' outside comments and literals has no opening bracket before it. Either the closer is "
     "one too many or its opener was lost; when the indentation (for a '(', the code before the ')') shows where "
     "the opener belongs, the result is shown there.",
     "Remove the extra closing bracket, or add the missing opening bracket where the result points (the "
     "related location is the closer without a partner)."},
    {DiagnosticKind::kWrongCloser, "wrong-closer", "MismatchedClosingBracket",
     "A closing bracket does not fit the open bracket.",
     "A closing bracket closes an opening bracket of another kind, such as ')' for '['. Usually a bracket "
     "between them is missing or one too many.",
     "Look between the opening bracket (the related location) and this closer for the bracket that is missing "
     "or one too many."},
    {DiagnosticKind::kNeverClosed, "never-closed", "BracketNeverClosed", "An opening bracket is never closed.",
     "A '(', '[' or '{' outside comments and literals has no closing bracket. When the indentation shows where "
     "the closer belongs, the result is shown there and the opener is its related location.",
     "Add the missing closing bracket where the result points, or remove the opening bracket if it is one too "
     "many."},
    {DiagnosticKind::kUnterminatedComment, "unterminated-comment", "UnterminatedComment",
     "A /* comment has no */.", "A block comment starts with /* and the file ends before its */.",
     "Close the comment with */ where it should end."},
    {DiagnosticKind::kUnterminatedString, "unterminated-string", "UnterminatedStringLiteral",
     "A string literal has no closing quote.",
     "A string literal reaches the end of its line without its closing double quote.",
     "Add the closing double quote, or escape a quote that is part of the text."},
    {DiagnosticKind::kUnterminatedChar, "unterminated-char", "UnterminatedCharacterLiteral",
     "A character literal has no closing quote.",
     "A character literal reaches the end of its line without its closing single quote.",
     "Add the closing single quote, or escape a quote that is the character itself."},
    {DiagnosticKind::kStrayCommentEnd, "stray-comment-end", "StrayCommentEnd", "A */ stands outside any comment.",
     "The characters */ appear in code, outside any comment: a comment that was closed early, or a /* that was "
     "lost.",
     "Remove the */, or restore the /* of the comment it belonged to."},
};

}  // namespace

const SarifRule* SarifRules() { return kRules; }
// This works only where kRules is visible as an array, not through the pointer SarifRules()
// returns; the seven rows give 7, so the last index is 6.
std::size_t SarifRuleCount() { return sizeof kRules / sizeof kRules[0]; }

// Compares kinds row by row instead of using the enum's value, so rows need not follow the enum's
// order: kNeverClosed is found at 2.
std::size_t SarifRuleIndex(DiagnosticKind kind) {
  for (std::size_t i = 0; i < SarifRuleCount(); ++i) {
    if (kRules[i].kind == kind) return i;
  }
  // A kind with no row falls back to index 0, the "unmatched-closer" rule, which keeps the result
  // a valid index.
  return 0;
}

}  // namespace diag
