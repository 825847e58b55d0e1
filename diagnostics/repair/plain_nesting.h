// The plain nesting of a whole text, read in one streaming pass: the bracket
// problems the rules of nesting_rules.h find among the brackets of the
// branches taken first, without the culprit search, the other branches or
// the macro bodies, as Diagnostics without guesses.
//
// For texts with too many problems for anything else to be worth its cost:
// it keeps only the problems it is asked for, the first ones in text order,
// and counts the rest, so its memory is the text's own size at most (the
// stack of open brackets takes about a byte each) and its time a few passes
// over the text. See diagnose.h for when it answers.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace diag {

struct PlainNesting {
  bool complete = false;            // false: a lexical problem or rare shape stopped the reading
  std::size_t count = 0;            // the problems found
  std::vector<Diagnostic> first;    // the first `keep` of them in text order (all for keep 0)
};

PlainNesting FindPlainNesting(std::string_view text, std::size_t keep);

}  // namespace diag
