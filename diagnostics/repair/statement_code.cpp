/*
 * Reads the code around a bracket in three separate ways. A backward walk over the scanner's
 * brackets and semicolons proposes where a statement may begin, a small lexer turns a stretch of
 * text into tokens with paired brackets, and a table of names is gathered from the whole text. The
 * lexer and the search for the next code byte both pass blanks and comments through SkipSpace, so
 * their starting point must lie in code. The table is filled by the first question put to it, and
 * its keys are views into the text, which must outlive it.
 */
#include "diagnostics/repair/statement_code.h"

#include <algorithm>
#include <iterator>

#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Where the comment, blank or splice at `i` ends; `i` when there is none
// there, and npos for a comment that does not end before `end`.
std::size_t SkipSpace(std::string_view t, std::size_t i, std::size_t end) {
  // A blank or line feed is passed one byte per call, so callers repeat until the offset stops
  // moving. `i` must lie inside the text, since t[i] is read unchecked.
  if (IsBlank(t[i]) || t[i] == '\n') return i + 1;
  // Only the backslash is passed here; the line end after it goes as plain space on the next call.
  if (t[i] == '\\' && i + 1 < end && (t[i + 1] == '\n' || t[i + 1] == '\r')) return i + 1;
  if (t[i] != '/' || i + 1 >= end) return i;
  if (t[i + 1] == '/') {
    const std::size_t feed = t.find('\n', i);
    return feed == std::string_view::npos || feed >= end ? end : feed;
  }
  if (t[i + 1] != '*') return i;
  const std::size_t close = t.find("*/", i + 2);
  return close == std::string_view::npos || close + 2 > end ? std::string_view::npos : close + 2;
}

// Whether the code at `i` is the first of its line: a '#' there begins a
// directive.
bool FirstOnLine(std::string_view t, std::size_t i) {
  while (i > 0 && IsBlank(t[i - 1])) --i;
  return i == 0 || t[i - 1] == '\n';
}

// The end of the literal whose quote is at `i`; npos when it does not end
// on its line before `end`.
std::size_t LiteralEnd(std::string_view t, std::size_t i, std::size_t end) {
  const char quote = t[i];
  for (std::size_t k = i + 1; k < end; ++k) {
    if (t[k] == '\\') {
      // The byte after a backslash is passed unread, so an escaped quote does not end the literal.
      // With the opening quote of "a\"b" at 0, the quote at 3 is passed and the one at 5 ends it,
      // giving 6.
      ++k;
    } else if (t[k] == quote) {
      return k + 1;
    } else if (t[k] == '\n') {
      return std::string_view::npos;
    }
  }
  return std::string_view::npos;
}

std::size_t OperatorLength(std::string_view t, std::size_t i, std::size_t end) {
  // The three-byte operators stand first because the first match wins: otherwise "<<=" would be
  // split into "<<" and "=".
  static constexpr std::string_view kLong[] = {"<<=", ">>=", "...", "&&", "||", "==", "!=", "<=", ">=", "->", "++",
                                               "--",  "<<",  ">>",  "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=",
                                               "##"};
  for (const std::string_view op : kLong) {
    if (i + op.size() <= end && t.substr(i, op.size()) == op) return op.size();
  }
  return 1;
}

bool IsStringPrefix(std::string_view word) { return word == "L" || word == "u" || word == "U" || word == "u8"; }

// The start of the line after the last directive line between `from` and
// `to`, or `from` when there is none.
std::uint32_t AfterDirectives(const std::vector<LineInfo>& lines, std::uint32_t from, std::uint32_t to) {
  // The first line that starts after `to`; the walk back therefore begins with the line that holds
  // `to`.
  auto line = std::upper_bound(lines.begin(), lines.end(), to,
                               [](std::uint32_t at, const LineInfo& l) { return at < l.start; });
  while (line != lines.begin()) {
    --line;
    // Tested before the loop may stop at the line holding `from`, so a `from` inside a directive
    // is moved past it too.
    if (line->kind == LineStart::kDirective) {
      return std::next(line) == lines.end() ? to : std::max(from, std::next(line)->start);
    }
    if (line->start <= from) break;
  }
  return from;
}

}  // namespace

// In "x = 1; y = (a + b) * c)" the last ')' is at 22. The walk jumps from the ')' at 17 to its '('
// at 11, takes the ';' at 5 as start 6, then reaches the text's beginning as start 0, and returns
// {6, 0}.
std::vector<std::uint32_t> StatementStarts(const ScanResult& scan, const MatchResult& match, std::size_t closer,
                                           std::uint32_t max_bytes) {
  constexpr int kMaxSteps = 64;  // bracket pairs and ';' the walk passes
  std::vector<std::uint32_t> starts;
  const std::vector<BracketToken>& b = scan.brackets;
  const std::vector<Position>& semis = scan.semicolons;
  const std::uint32_t end = b[closer].at.offset;
  std::uint32_t pos = end;
  std::size_t k = closer;  // the brackets before k are yet to pass
  for (int step = 0; step < kMaxSteps && starts.size() < 3 && end - pos <= max_bytes; ++step) {
    const auto semi = std::lower_bound(semis.begin(), semis.end(), pos,
                                       [](const Position& p, std::uint32_t at) { return p.offset < at; });
    // Semicolons and brackets are both in text order. The ';' before `pos` is taken only when it
    // lies after the next bracket to pass, so one inside a bracket pair is jumped over with the
    // pair.
    if (semi != semis.begin() && (k == 0 || std::prev(semi)->offset > b[k - 1].at.offset)) {
      pos = std::prev(semi)->offset;
      starts.push_back(pos + 1);
      continue;
    }
    if (k == 0) {
      starts.push_back(0);
      break;
    }
    const BracketToken& t = b[--k];
    if (t.in_directive) {
      if (t.directive >= 0) starts.push_back(scan.directives[static_cast<std::size_t>(t.directive)].end.offset);
      break;
    }
    const int partner = match.partner[k];
    // The special partner values are ruled out before the cast, as they are no token index. A
    // partner must also lie before `k`, or the walk would not move back.
    if ((t.ch != ')' && t.ch != ']') || partner == BracketProblem::kNone || IsInsertion(partner) ||
        static_cast<std::size_t>(partner) >= k) {
      starts.push_back(t.at.offset + 1);
      break;
    }
    k = static_cast<std::size_t>(partner);
    pos = b[k].at.offset;
  }
  // The farthest start decides for all: when it lies too far back, the nearer ones are dropped
  // with it.
  if (starts.empty() || end - starts.back() > max_bytes) return {};
  const std::uint32_t after = AfterDirectives(scan.lines, starts.back(), end);
  // Starts before the last directive all move to the line after it, so the result may hold equal
  // offsets.
  for (std::uint32_t& start : starts) start = std::max(start, after);
  return starts;
}

bool LexCode(std::string_view t, std::size_t begin, std::size_t end, std::size_t max_tokens,
             std::vector<CodeToken>* out) {
  out->clear();
  // Indices into `out` of the openers still unpaired, innermost last. For "f(a)" index 1 is
  // pushed, and the ')' at index 3 makes 1 and 3 partners.
  std::vector<int> open;
  end = std::min(end, t.size());
  for (std::size_t i = begin; i < end;) {
    const std::size_t skipped = SkipSpace(t, i, end);
    if (skipped == std::string_view::npos) return false;
    if (skipped != i) {
      i = skipped;
      continue;
    }
    // Checked after the space is skipped, so blanks and comments after the last permitted token do
    // no harm.
    if (out->size() >= max_tokens) return false;
    const char c = t[i];
    CodeToken token;
    token.begin = static_cast<std::uint32_t>(i);
    std::size_t next = i + 1;
    if (IsIdentStart(static_cast<unsigned char>(c))) {
      while (next < end && IsIdentChar(static_cast<unsigned char>(t[next]))) ++next;
      token.kind = CodeTokenKind::kWord;
      // The prefix and its literal become one token, which begins at the prefix.
      if (next < end && (t[next] == '"' || t[next] == '\'') && IsStringPrefix(t.substr(i, next - i))) {
        token.kind = t[next] == '"' ? CodeTokenKind::kString : CodeTokenKind::kChar;
        next = LiteralEnd(t, next, end);
      }
    } else if (IsDigit(c) || (c == '.' && i + 1 < end && IsDigit(t[i + 1]))) {
      // A sign belongs to the number only right after an exponent letter: "1e-3+x" gives "1e-3",
      // "+" and "x".
      while (next < end && (IsIdentChar(static_cast<unsigned char>(t[next])) || t[next] == '.' ||
                            ((t[next] == '+' || t[next] == '-') && (t[next - 1] == 'e' || t[next - 1] == 'E' ||
                                                                    t[next - 1] == 'p' || t[next - 1] == 'P')))) {
        ++next;
      }
      token.kind = CodeTokenKind::kNumber;
    } else if (c == '"' || c == '\'') {
      token.kind = c == '"' ? CodeTokenKind::kString : CodeTokenKind::kChar;
      next = LiteralEnd(t, i, end);
    } else if (c == '(' || c == '[') {
      token.kind = CodeTokenKind::kOpen;
      open.push_back(static_cast<int>(out->size()));
    } else if (c == ')' || c == ']') {
      token.kind = CodeTokenKind::kClose;
      if (open.empty() || t[(*out)[static_cast<std::size_t>(open.back())].begin] != (c == ')' ? '(' : '[')) {
        return false;
      }
      token.partner = open.back();
      (*out)[static_cast<std::size_t>(open.back())].partner = static_cast<int>(out->size());
      open.pop_back();
    } else if (c == '{' || c == '}' || (c == '#' && FirstOnLine(t, i))) {
      // A '#' later on its line is no directive and falls through to the operators.
      return false;
    } else {
      token.kind = CodeTokenKind::kOperator;
      next = i + OperatorLength(t, i, end);
    }
    // Catches the npos of either LiteralEnd call before it could be stored as an offset.
    if (next == std::string_view::npos) return false;
    token.end = static_cast<std::uint32_t>(next);
    out->push_back(token);
    i = next;
  }
  return open.empty();
}

std::size_t NextCodeByte(std::string_view t, std::size_t from) {
  std::size_t i = from;
  while (i < t.size()) {
    const std::size_t skipped = SkipSpace(t, i, t.size());
    if (skipped == std::string_view::npos) return t.size();
    if (skipped == i) return i;
    i = skipped;
  }
  return t.size();
}

void TextNames::Read() {
  read_ = true;
  for (const BracketToken& t : scan_.brackets) {
    if (t.ch != '(') continue;
    const std::string_view word = WordBefore(text_, t.at.offset);
    // Keywords are left out, so "if (" or "sizeof (" does not make a called name.
    if (!word.empty() && IsIdentStart(static_cast<unsigned char>(word[0])) && !IsCKeyword(word)) called_.insert(word);
  }
  for (std::size_t i = 0; i < text_.size();) {
    if (!IsIdentChar(static_cast<unsigned char>(text_[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text_.size() && IsIdentChar(static_cast<unsigned char>(text_[end]))) ++end;
    // A run that begins with a digit is passed whole and not counted, so "0xFF" adds no word
    // "xFF".
    if (IsIdentStart(static_cast<unsigned char>(text_[i]))) ++counts_[text_.substr(i, end - i)];
    i = end;
  }
}

bool TextNames::Called(std::string_view word) {
  if (!read_) Read();
  return called_.count(word) != 0;
}

int TextNames::Count(std::string_view word) {
  if (!read_) Read();
  // Looked up with find, so asking for an unknown word adds no entry.
  const auto found = counts_.find(word);
  return found == counts_.end() ? 0 : found->second;
}

bool IsTypeKeyword(std::string_view word) {
  static constexpr std::string_view kTypes[] = {
      "_Bool",  "_Complex", "auto",   "char",   "const",    "double", "enum",   "extern",
      "float",  "inline",   "int",    "long",   "register", "restrict", "short", "signed",
      "static", "struct",   "typedef", "union", "unsigned", "void",   "volatile"};
  return std::find(std::begin(kTypes), std::end(kTypes), word) != std::end(kTypes);
}

bool IsCKeyword(std::string_view word) {
  // Holds only the keywords that IsTypeKeyword does not know; the two lists together make the
  // answer.
  static constexpr std::string_view kOthers[] = {"break",  "case",  "continue", "default", "do",    "else",
                                                 "for",    "goto",  "if",       "return",  "sizeof", "switch",
                                                 "while"};
  return IsTypeKeyword(word) || std::find(std::begin(kOthers), std::end(kOthers), word) != std::end(kOthers);
}

}  // namespace diag
