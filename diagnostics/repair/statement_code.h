// The code of the statement around a bracket, for the guesses that read
// it (lost_paren_openers.h): where the statement may begin, its tokens as far
// as the shape of an expression needs them (words, numbers, literals,
// brackets and operators; comments and blanks skipped), and which names of
// the whole text are called. A statement or two is lexed, never a whole
// text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

enum class CodeTokenKind : std::uint8_t {
  kWord,      // an identifier or a keyword
  kNumber,
  kString,    // with its prefix (L"", u8"")
  kChar,
  kOpen,      // '(' or '['
  kClose,     // ')' or ']'
  kOperator,  // one operator or punctuator, the longest that fits ("&&", "+=", ",")
};

struct CodeToken {
  CodeTokenKind kind = CodeTokenKind::kOperator;
  std::uint32_t begin = 0;  // byte offsets into the lexed text
  std::uint32_t end = 0;
  int partner = -1;         // a bracket's partner (an index into the tokens)
};

// Where the statement that the ')' at token `closer` ends may begin, nearest
// first: after the nearest ';', brace, directive or bracket without partner
// before it (bracket pairs of `match` passed whole), and after each of up
// to two ';' before that (a "for" head holds two); never inside a directive
// line. Empty when that lies more than `max_bytes` back. The walk passes a
// bounded number of pairs.
std::vector<std::uint32_t> StatementStarts(const ScanResult& scan, const MatchResult& match, std::size_t closer,
                                           std::uint32_t max_bytes);

// Lexes text[begin, end) into `out`. False, and `out` of no use, when the
// stretch holds a preprocessor directive, a brace, a comment or literal that
// does not end in it, brackets that do not pair, or more than `max_tokens`
// tokens. `begin` must not lie inside a comment or literal.
bool LexCode(std::string_view text, std::size_t begin, std::size_t end, std::size_t max_tokens,
             std::vector<CodeToken>* out);

// The offset of the first code byte at or after `from`, past blanks, line
// ends and comments; text.size() when there is none.
std::size_t NextCodeByte(std::string_view text, std::size_t from);

// The names of a whole text that tell a call from a name of its own: the
// words right before a '(' (functions called, defined or declared, and
// macros with parameters), and how often each word occurs (in comments and
// literals too). Read once, when first asked.
class TextNames {
 public:
  TextNames(const ScanResult& scan, std::string_view text) : scan_(scan), text_(text) {}

  // Whether `word` stands right before a '(' somewhere in the text.
  bool Called(std::string_view word);
  // How many times `word` occurs as a whole word in the text.
  int Count(std::string_view word);

 private:
  const ScanResult& scan_;
  std::string_view text_;
  bool read_ = false;
  std::unordered_set<std::string_view> called_;
  std::unordered_map<std::string_view, int> counts_;

  void Read();
};

// Whether `word` is a keyword of C.
bool IsCKeyword(std::string_view word);

// Whether `word` is a keyword that begins a type or a declaration's
// specifiers ("int", "unsigned", "struct", "const", "static").
bool IsTypeKeyword(std::string_view word);

}  // namespace diag
