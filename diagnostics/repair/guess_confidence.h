// How sure a guess of lost braces is (culprit.h), decided in one place.
//
// "high" is a promise: the brace goes exactly there. It is given only when
// the text's own indentation names every place taken and nothing weighs
// against it:
//  - the indentation points to exactly the places taken, no other;
//  - no brace problem is left after them;
//  - C allows each assumed brace where it stands (placement_grammar.h);
//  - no idiom of beginners' code had to name a place (placement_idioms.h);
//  - with the assumed braces in place, the text indents its blocks: at
//    most one, or fewer than a third, begins at its head's indentation
//    ("{for (...)\n scanf(...);"), where the indentation says nothing of
//    where a block ends, and no line that begins a statement stands left
//    of the first line of its block (or of its first case) ("for (...)
//    {\n\t\ta;\nfor (...)" at the margin inside a function): where the
//    indentation breaks off once, it may have broken off at the lost brace
//    too;
//  - no assumed '}' closes a loop right at main's final return: a loop
//    left open to the end of main may as well have ended before the lines
//    that print its result, which the indentation cannot tell;
//  - no assumed '}' closes a block that no head begins ("x = 1;\n{"): such
//    a brace is as likely one typed too many;
//  - no comment between an assumed '}' and the code after it holds a '}':
//    the brace may have been commented out with the code around it.
// A guess that takes no place at all is "low"; any other is "medium".
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/repair/culprit.h"
#include "diagnostics/repair/culprit_basis.h"

namespace diag {

// What the search learned of its guess.
struct GuessEvidence {
  std::size_t strong_places = 0;       // candidates the indentation points to
  std::size_t problems_left = 0;       // brace problems after the assumed braces
  std::size_t assumed_violations = 0;  // assumed braces where C allows none
  bool by_statements = false;          // an idiom or the grammar named a place
};

// `insertions` are the guess's assumed braces in text order, `match` the
// pairing of the text's brackets with them.
Confidence ConfidenceOf(const CulpritBasis& basis, const std::vector<Insertion>& insertions,
                        const MatchResult& match, const GuessEvidence& evidence);

}  // namespace diag
