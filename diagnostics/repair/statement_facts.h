// The statements whose meaning a forgotten brace changes, found once per
// text from its semicolons and lines, for the search of where the brace
// goes:
//  - the statements that need an enclosing block: "continue;" a loop,
//    "break;" a loop or a switch, and a line that begins with if, for,
//    while, do, switch or return a function's body. A brace that leaves one
//    outside every such block cannot be where the brace was forgotten;
//  - the final "return" of main: in a program as beginners write it, main
//    ends with "return 0;" in main's own block, after every loop;
//  - the for loops and the variable each sets first: a loop inside
//    another that counts with the same variable is a beginner's second
//    loop, begun after the first should have ended;
//  - the returns that code follows in their block, no brace between: a
//    block usually ends with its return;
//  - the "else" that begin a line or follow a '}' that begins one: each
//    must follow the statement of an if, a '}' that closes an if's block
//    or a statement that an if's head begins.
// Both are read from the text alone; how they weigh is the search's
// (placement_grammar.h, placement_idioms.h). Finding them is linear.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

// A statement that stands only inside a block of some kind.
struct Enclosed {
  enum class Needs : std::uint8_t { kLoop, kLoopOrSwitch, kFunction };
  std::uint32_t offset = 0;  // of a jump's ';', of another statement's first byte
  Needs needs = Needs::kFunction;
  // The jump stands in the unbraced body of a loop whose head begins its
  // line or the line before ("for (;;)\n  if (x) break;"): the braces say
  // nothing of its loop.
  bool unbraced_loop = false;
};

struct Else {
  std::uint32_t offset = 0;  // of its 'e'
  std::int64_t before = -1;  // the last code byte before it, -1 when a directive or nothing stands between
  // That code byte is a ';' ending a statement whose line, or the line
  // before, begins with if or else (or that line a loop's head, or the
  // statement runs over several lines): taken for an if's statement.
  bool after_if_statement = false;
};

// The head of a for loop that sets a variable first ("for (i = 0; ..."),
// and the '{' of its body when one follows the head.
struct ForHead {
  std::uint32_t offset = 0;      // of "for"
  int variable = 0;              // the variable, as a number: the same name, the same number
  std::size_t body = SIZE_MAX;   // the bracket token of its '{', or SIZE_MAX
};

// A return whose next statement follows it in the same block, no '}' and
// no directive between: code that never runs, unless a '}' was forgotten
// right after the return.
struct DeadAfterReturn {
  std::uint32_t end = 0;   // the return's ';'
  std::uint32_t next = 0;  // the next statement's first byte
  int next_line = 0;
};

struct StatementFacts {
  std::vector<Enclosed> enclosed;  // in text order
  std::vector<ForHead> for_heads;  // in text order
  std::vector<DeadAfterReturn> dead;  // in text order
  int variables = 0;               // how many names the for heads set
  std::vector<Else> elses;  // in text order
  // main's final "return": the offset of its ';' and of its first byte,
  // its line, and main's '{' (a bracket token), when main's last return
  // statement and closing braces end the text, or stand right before the
  // head of the first function after main; else -1.
  std::int64_t mains_return_end = -1;
  std::int64_t mains_return = -1;
  int mains_return_line = 0;
  std::int64_t mains_brace = -1;
};

// `base` is the plain nesting's pairing of the scanned brackets.
StatementFacts FindStatementFacts(const ScanResult& scan, const MatchResult& base, std::string_view text);

}  // namespace diag
