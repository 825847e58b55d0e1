// Where a ')' without an opener lost its '(', or whether it is one too many,
// as the code before it shows. (paren_culprit.h places the ')' of a '('
// never closed.)
//
// A ')' closes what its '(' began, so the statement it ends says where the
// '(' stood:
//  - a statement head: if, while, for or switch followed by something other
//    than '(' ("if a > 0) {"), or fused with the next word into a word
//    found nowhere else ("ifa > 0) {", from "if(a > 0)"), the ')' before
//    the head's statement: the '(' goes right after the keyword;
//  - a name whose arguments follow: a name followed by what cannot follow a
//    name in an expression, a literal or another name ("printf\"%d\", x);",
//    "fgets s, n, f);", "void f int n) {", "void fint n) {"); a name the
//    text calls elsewhere right before a ')' ("c = getchar);"), or a word
//    found nowhere else that begins with one ("putcharc);"); the name that
//    ends a function's header before its body ("int main) {"): the '('
//    goes right after the name;
//  - a head whose '(' is there but whose ')' comes before the ')' without
//    opener, the code going on between them ("while (c = getchar()) != EOF)"):
//    that ')' closed an operand that had its own '(', which goes before the
//    operand ("while ((c = getchar()) != EOF)"), unless a name in it shows
//    a call that lost its '(';
//  - a head whose condition is whole before the ')' ("if (a > 0)) {"): the
//    ')' is one too many, unless the code shows an operand that lost its
//    '(' (the ')' before closed it): the operands after the last change
//    between && and || ("a || (b && c)"), or the last operand when another
//    has parentheses of its own and it has none ("(a > 0) && (b < 1)").
// Anything else gets no guess, and the ')' is taken out. The weights of the
// kinds of evidence (the guess's confidence) stand in one table in
// lost_paren_openers.cpp.
//
// The statement is read from the nearest ';', brace or bracket without
// partner before the ')', bracket pairs passed whole (or from the start of
// a "for" head whose two ';' lie between), at most a fixed stretch
// (statement_code.h), so the work per ')' is bounded and the whole stays
// linear; the names a text calls are read once per text, when a ')' needs
// them.
#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/repair/culprit.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

struct ParenOpenerGuess {
  int token = 0;              // the ')' without opener (index into ScanResult::brackets)
  Position at;                // the missing '(' belongs just before this
  Confidence confidence = Confidence::kMedium;
  bool one_too_many = false;  // the ')' itself is extra (`at` is then of no use)
};

// One guess per ')' outside directives that `match` reports without an
// opener, where the code shows one; in token order. `text` is the scanned
// text.
std::vector<ParenOpenerGuess> GuessLostParenOpeners(const ScanResult& scan, const MatchResult& match,
                                                    std::string_view text);

}  // namespace diag
