// What the C-aware scanner finds in a text: the brackets that take part in
// nesting, one record per physical line, and the lexical problems.
//
// Positions are 1-based lines and 1-based byte columns (a tab counts as one
// column); offsets are 0-based byte offsets into the scanned text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "diagnostics/preprocessor/conditional_branches.h"

namespace diag {

// A byte position in a text.
struct Position {
  std::uint32_t offset = 0;
  int line = 1;
  int column = 1;
};

// One of ( ) [ ] { } outside comments and literals.
struct BracketToken {
  // (The fields run from the widest to the narrowest: there are as many
  // tokens as brackets in the text.)
  Position at;
  int directive = -1;         // which one (index into ScanResult::directives)
  int statement_line = 1;     // line on which the enclosing statement began
  char ch = '(';
  char after = 0;             // the code byte before it, 0 at the start
  bool in_directive = false;  // part of a preprocessor directive line
  bool first_on_line = false; // the first code on its physical line
  bool in_parens = false;     // inside ( or [ (of its own brace level)
  bool head = false;          // a '(' right after if, for, while or switch
};

// How a physical line begins, as far as indentation tells anything.
enum class LineStart : std::uint8_t {
  kBlank,
  kCode,           // ordinary code
  kCloseBrace,     // code that begins with '}'
  kLabel,          // "name:", "case ...", "default:"
  kDirective,      // a preprocessor line or its spliced continuation
  kComment,        // begins with a comment
  kInsideComment,  // begins inside a block comment
  kContinuation,   // begins inside a spliced line or literal
};

struct LineInfo {
  std::uint32_t start = 0;            // offset of the line's first byte
  int indent = 0;                     // width of the leading blanks, tabs to 8
  LineStart kind = LineStart::kBlank;
  bool starts_statement = false;      // its first code begins a statement
  char first_byte = 0;                // its first and last code bytes, 0 without code
  char last_byte = 0;
  std::int64_t first_code = -1;       // offset of its first code byte, or -1
  std::int64_t last_code = -1;        // offset of its last code byte, or -1
};

enum class LexProblemKind : std::uint8_t {
  kUnterminatedComment,
  kUnterminatedString,
  kUnterminatedChar,
  kStrayCommentEnd,
};

struct LexProblem {
  LexProblemKind kind = LexProblemKind::kUnterminatedComment;
  Position at;  // where the comment or literal begins, or the stray "*/"
};

// A preprocessor directive with its spliced continuation lines.
struct Directive {
  enum class Role : std::uint8_t { kOther, kOpensBranch, kSwitchesBranch, kEndsConditional };
  int line = 1;  // of its '#'
  Position end;  // just after its last code byte
  Role role = Role::kOther;  // #if/#ifdef/#ifndef, #elif/#else, #endif, or another
};

// Where a bracket of code stands, for callers that want every one of them
// (ScanOptions::every_bracket), not only those that take part in nesting.
enum class BracketPlace : std::uint8_t {
  kCode,         // ordinary code of the branches taken
  kLaterBranch,  // code of a conditional's branch after the one taken
  kMacroBody,    // the body of a "#define", in any branch
};

struct PlacedBracket {
  char ch = '(';
  BracketPlace place = BracketPlace::kCode;
  Position at;
};

// A "#define" whose body leaves brackets unpaired, in any branch outside
// "#if 0" text. Kinds of bracket as bits: 1 round, 2 square, 4 curly.
struct MacroImbalance {
  int directive = 0;       // index into ScanResult::directives
  std::uint8_t opens = 0;  // the kinds it leaves open
  std::uint8_t closes = 0; // the kinds it closes without their opener
};

struct ScanResult {
  std::vector<BracketToken> brackets;  // in text order
  std::vector<Directive> directives;   // in text order
  std::vector<LineInfo> lines;         // lines[0] is line 1
  std::vector<LexProblem> problems;    // in text order
  std::vector<Position> semicolons;    // ';' of code outside directives and branches not taken
  bool double_byte_gbk = false;        // text read as code page 936, not UTF-8
  // Every bracket of code, in text order, when asked for: those of later
  // branches and of "#define" bodies too, none of other directives or of
  // text that "#if 0" leaves out.
  std::vector<PlacedBracket> every_bracket;
  // The conditionals whose branches disagree about nesting, sorted by group,
  // each with the branch that shows it (see conditional_branches.h).
  std::vector<BranchChoice> branch_choices;
  // The branches that hold those conditionals, sorted by group: the choice
  // that shows the reference branches of those that lie in other branches.
  std::vector<BranchChoice> surrounding_choices;
  std::vector<MacroImbalance> macro_imbalances;  // in text order
  // With branches chosen (ScanOptions::branch_choices): the text of each
  // chosen branch, from the start of the directive line that begins it to
  // the start of the one that ends it, in order of their ends.
  struct ByteRange {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
  };
  std::vector<ByteRange> chosen_branches;
};

// The position (line, and column in bytes, from 1) of the byte at
// `offset`, among the scanned `lines`.
inline Position PositionAmong(const std::vector<LineInfo>& lines, std::uint32_t offset) {
  const auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                      [](std::uint32_t at, const LineInfo& l) { return at < l.start; });
  const auto number = static_cast<int>(after - lines.begin());
  const std::uint32_t start = number > 0 ? lines[static_cast<std::size_t>(number) - 1].start : 0;
  return Position{offset, number > 0 ? number : 1, static_cast<int>(offset - start) + 1};
}

inline bool IsOpener(char c) { return c == '(' || c == '[' || c == '{'; }
inline char PartnerOf(char c) {
  switch (c) {
    case '(': return ')';
    case ')': return '(';
    case '[': return ']';
    case ']': return '[';
    case '{': return '}';
    default: return '{';
  }
}

}  // namespace diag
