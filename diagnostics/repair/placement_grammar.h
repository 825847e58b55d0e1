// Whether the braces a guess assumes can stand where it puts them, as C's
// statements read.
//
// Indentation says where a forgotten brace most likely went; C's statement
// structure rules some of those places out, whatever the indentation says:
//  - a '}' right before "else" must close the body of an if ("if (c) {"
//    or "else if (c) {"): closing any other block leaves the else without
//    its if;
//  - a '}' right before a case or default label must not close a switch's
//    body: the labels after it would stand outside their switch;
//  - a '}' that closes a block of statements goes between statements: not
//    right after an operator, a ',' or an opening bracket, nor after the
//    head of an if, for, while or switch, an else or a do that would then
//    have no statement;
//  - a '{' right after another '{' of a statement doubles it ("{ {");
//  - a '{' right after a '}' that ends a block at file scope opens nothing
//    C has there (a function's, a type's, an initializer's or a linkage
//    specification's block), unless it only stands for that '}' taken out;
//  - a "continue;" needs a loop around it, a "break;" a loop or a switch,
//    an if, a loop or a return a function's body (statement_facts.h): a
//    '}' that closes that block before it is wrong;
//  - so does every else an if before it: a real '}' before an else must
//    close an if's block too, and a statement before it be an if's;
//  - an if, for, while or switch is followed by its '(': a '{' between
//    them is one too many.
// An initializer's braces hold no statements, and only the doubling rule
// does not apply to them either.
//
// The search for the culprit (culprit.h) counts a trial's violations before
// anything else, so a place C allows always wins over one it rules out, and
// a guess whose assumed braces keep a violation is never sure.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/repair/culprit_basis.h"

namespace diag {

// The keyword of the statement whose body the '{' token `k` opens, its
// parentheses paired as `match` pairs them: "if", "for", "while" or
// "switch" after the head's ')', "else" or "do" after those words; empty
// for any other brace (a function's, a type's, an initializer's, a block of
// its own).
std::string_view BlockHead(const CulpritBasis& basis, const MatchResult& match, std::size_t k);

// The offsets of the elses that follow no if as the plain nesting pairs
// the braces, in text order.
std::vector<std::uint32_t> ElsesWithoutIf(const CulpritBasis& basis);

// How many of the assumed braces `insertions` (matched as `match`) stand
// where C's statements rule them out, and how many statements of the text
// (jumps, elses, statements that need a function) the pairing leaves
// outside the blocks they need. The text's own count also holds what these
// rules, read from lines and words, cannot see (a loop written as a macro,
// "list_for_each(p, l) {"): it ranks guesses, and only the assumed braces'
// count says that a guess cannot be sure.
struct GrammarCount {
  std::size_t assumed = 0;
  std::size_t text = 0;
  std::size_t All() const { return assumed + text; }
};
GrammarCount GrammarViolations(const CulpritBasis& basis, const MatchResult& match,
                               const std::vector<Insertion>& insertions);

}  // namespace diag
