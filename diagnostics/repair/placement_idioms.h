// What a teacher reads in a beginner's program where indentation says
// little: main's final "return 0;" stands in main's own block, after
// every loop (statement_facts.h); a block ends with its return; a second
// loop that counts with the first one's variable begins after the first
// ends; a body begun is written; and a block that no head begins, left
// open to the end of the block around it, was a '{' typed too many. A guess that goes against them is
// possible C but not what the student meant.
//
// Unlike the grammar (placement_grammar.h), an idiom only weighs: the
// search for the culprit (culprit.h) counts it after the brace problems a
// trial leaves and before the pairs at odds with the indentation (the dead
// code after a return and the bare blocks only after those). Its
// candidates (a '}' right before main's final return, ...) are tried beside
// the indentation's; a guess that rests on one alone is never sure.
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/repair/culprit_basis.h"

namespace diag {

// How far the braces (with the assumed `insertions`, in text order) go
// against the idioms. `program`: the blocks that hold main's final return
// inside main's own (one more when main's block ends before it), the for
// heads that count with the variable of a loop still open, and the assumed
// '}' that end a statement's body begun at the end of an earlier line and
// never written ("for (...) {" right above its '}'). `late`, weighed only
// after the indentation, since real code has such shapes of its own: the
// returns that code follows in their block (behind a macro, say, that no
// brace explains), and the assumed '}' that end a block no head begins
// right at the end of the block around it (a block of its own to scope a
// variable, where the indentation tells).
struct IdiomCosts {
  std::size_t program = 0;
  std::size_t late = 0;
};
IdiomCosts IdiomCost(const CulpritBasis& basis, const MatchResult& match, const std::vector<Insertion>& insertions);

// `copies` candidates of a '}' right before main's final return (one per
// brace that may have lost its '}' there), when the text has one.
void AddIdiomCandidates(const CulpritBasis& basis, std::size_t copies, std::vector<BraceCandidate>* out);

// A '}' right before the statement that follows a return in its block (a
// few): the block ended with its return.
void AddAfterReturnCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

// A '}' right before each for head (a few) that counts with the variable
// of a for loop still open around it, as the plain nesting pairs the
// braces: the first loop ends before the second begins.
void AddSecondLoopCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

// A '}' right after each '{' that no head begins and that the plain
// nesting leaves open or closes at another indentation (the first few): an
// empty block, which stands for that '{' taken out (fix_its.h).
void AddBareBlockRemovals(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

// Candidates C's grammar names: a '}' right before each else that follows
// no if as the plain nesting pairs the braces (placement_grammar.h), and
// right after each '{' between a statement's keyword and its '(' (that '{'
// taken out), at most a few of each.
void AddGrammarCandidates(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

// A '{' right before each '}' (a few) that ends a block at file scope, as
// the plain nesting pairs the braces, when a statement that needs a
// function follows it there ("}\n    return 0;\n}"): the function ended too
// early, and that '}', alone on its line, is one too many (fix_its.h reads
// the empty block so).
void AddEarlyEndRemovals(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

// A '{' at the end of each statement head (a few) whose body is not a
// block, above a '}' that begins its line and that the plain nesting pairs
// with nothing (the first few such): a beginner's "if (c)" over the body
// that the '}' below was meant to close.
void AddUnbracedHeadOpeners(const CulpritBasis& basis, std::vector<BraceCandidate>* out);

}  // namespace diag
