#include "diagnostics/repair/lost_keyword_openers.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>

#include "diagnostics/scan/c_words.h"

namespace diag {

// "} else" closes the block of an if. A '}' before "else" whose '{' in
// the plain nesting follows no if's head and no "else" closes a block
// further out: the if's own '{' was lost after the nearest if's head
// before it at its level.
void LostKeywordOpeners::AddBeforeElse(std::size_t i, std::vector<BraceCandidate>* out) const {
  const BracketToken& u = b_.scan.brackets[i];
  if (!WordFollows(b_.text, u.at.offset + 1, "else")) return;
  const int p = b_.base.partner[i];
  const bool paired = p != BracketProblem::kNone && !IsInsertion(p);
  if (paired && OpensIfOrElseBlock(static_cast<std::size_t>(p))) return;
  constexpr std::size_t kMaxLookBack = 256;
  const std::size_t stop = paired ? static_cast<std::size_t>(p) + 1 : 0;
  const int deepest = !u.first_on_line        ? std::numeric_limits<int>::max()
                      : b_.indented_braces ? b_.Line(u.at.line).indent - 1
                                           : b_.Line(u.at.line).indent;
  int depth = 0;
  for (std::size_t k = i, steps = 0; k > stop && steps < kMaxLookBack; ++steps) {
    const BracketToken& t = b_.scan.brackets[--k];
    if (t.in_directive) continue;
    if (t.ch == '}') ++depth;
    if (t.ch == '{' && depth-- == 0) return;
    if (t.ch != '(' || depth != 0 || !IsIfHead(k)) continue;
    const int close = b_.base.partner[k];
    if (close == BracketProblem::kNone || IsInsertion(close)) return;
    const BracketToken& c = b_.scan.brackets[static_cast<std::size_t>(close)];
    if (c.at.offset > u.at.offset) return;
    // An if whose block follows its head is whole: look further back.
    const auto next = static_cast<std::size_t>(close) + 1;
    if (next < i && b_.scan.brackets[next].ch == '{' && b_.scan.brackets[next].after == ')') continue;
    // A '}' that begins its line stands at its if's indentation, or
    // deeper (GNU), or its block's (Whitesmiths): ifs deeper are inside.
    if (b_.Line(t.at.line).indent > deepest) continue;
    AddStrongOpener(u, b_.At(c.at.offset + 1, c.at.line), out);
    out->back().doubled = true;  // the shape of the code names the place
    return;
  }
}

// "} while (c);" ends a do statement. A '}' before such a while whose
// '{' in the plain nesting does not follow "do" lost the '{' after the
// last "do" before it at its level ("do if (x) { a; } else b; } while (0)"
// that lost its first '{').
void LostKeywordOpeners::AddBeforeDoWhile(std::size_t i, std::vector<BraceCandidate>* out) const {
  const BracketToken& u = b_.scan.brackets[i];
  if (i + 1 >= b_.scan.brackets.size() || !WordFollows(b_.text, u.at.offset + 1, "while")) return;
  const BracketToken& head = b_.scan.brackets[i + 1];
  const int tail = b_.base.partner[i + 1];
  if (head.ch != '(' || !head.head || tail == BracketProblem::kNone || IsInsertion(tail)) return;
  // Its ';', or the end of a macro's body read on its own.
  std::size_t after = b_.scan.brackets[static_cast<std::size_t>(tail)].at.offset + 1;
  while (after < b_.text.size() && std::isspace(static_cast<unsigned char>(b_.text[after])) != 0) ++after;
  if (after < b_.text.size() && b_.text[after] != ';') return;
  const int p = b_.base.partner[i];
  const bool paired = p != BracketProblem::kNone && !IsInsertion(p);
  if (paired && WordBefore(b_.text, b_.scan.brackets[static_cast<std::size_t>(p)].at.offset) == "do") return;
  // The last "do" of code at the '}''s level, read forward over a
  // bounded stretch before it.
  constexpr std::size_t kMaxStretch = 4096;
  std::size_t from = paired ? b_.scan.brackets[static_cast<std::size_t>(p)].at.offset + 1 : 0;
  const std::size_t stretch = u.at.offset - from;
  if (stretch > kMaxStretch || stretch > stretch_left_) return;
  stretch_left_ -= stretch;
  const std::size_t found = LastDoAtLevel(from, u.at.offset);
  if (found == 0) return;
  int line = u.at.line;
  while (line > 1 && b_.Line(line).start > found) --line;
  AddStrongOpener(u, b_.At(static_cast<std::uint32_t>(found), line), out);
}

// Just past the last word "do" of code in [from, to) outside braces
// opened and closed there, or 0 when there is none or its '{' follows.
std::size_t LostKeywordOpeners::LastDoAtLevel(std::size_t from, std::size_t to) const {
  const std::string_view t = b_.text;
  std::size_t found = 0;
  int depth = 0;
  for (std::size_t k = from; k < to;) {
    const char c = t[k];
    if (c == '/' && k + 1 < to && (t[k + 1] == '*' || t[k + 1] == '/')) {
      const std::size_t end = t[k + 1] == '*' ? t.find("*/", k + 2) : t.find('\n', k);
      if (end == std::string_view::npos) return found;
      k = end + (t[k + 1] == '*' ? 2 : 0);
    } else if (c == '"' || c == '\'') {
      ++k;
      while (k < to && t[k] != c && t[k] != '\n') k += t[k] == '\\' ? 2 : 1;
      ++k;
    } else if (IsIdentStart(static_cast<unsigned char>(c))) {
      const std::size_t start = k;
      while (k < to && IsIdentChar(static_cast<unsigned char>(t[k]))) ++k;
      std::size_t next = k;
      while (next < to && std::isspace(static_cast<unsigned char>(t[next])) != 0) ++next;
      // A "do" whose '{' follows has its block.
      if (depth == 0 && t.substr(start, k - start) == "do") found = next < to && t[next] == '{' ? 0 : k;
    } else {
      if (c == '{') ++depth;
      if (c == '}' && depth > 0) --depth;
      ++k;
    }
  }
  return found;
}

bool LostKeywordOpeners::IsIfHead(std::size_t k) const {
  const BracketToken& t = b_.scan.brackets[k];
  return t.ch == '(' && t.head && WordBefore(b_.text, t.at.offset) == "if";
}

// Whether the '{' that is token k follows an if's head or "else".
bool LostKeywordOpeners::OpensIfOrElseBlock(std::size_t k) const {
  const BracketToken& open = b_.scan.brackets[k];
  if (WordBefore(b_.text, open.at.offset) == "else") return true;
  if (open.after != ')' || k == 0 || b_.scan.brackets[k - 1].ch != ')') return false;
  const int head = b_.base.partner[k - 1];
  return head != BracketProblem::kNone && !IsInsertion(head) && IsIfHead(static_cast<std::size_t>(head));
}

// "extern \"C\"" that ends its line, with no '{' beginning the next line
// of code (a header's "#ifdef __cplusplus\nextern \"C\" {\n#endif"):
// its brace was lost there, for the first '}' after it without an opener.
void LostKeywordOpeners::AddAfterLinkageSpecifications(std::vector<BraceCandidate>* out) const {
  const std::size_t count = b_.scan.brackets.size();
  auto without_opener = [&](std::size_t i) {
    const BracketToken& u = b_.scan.brackets[i];
    return u.ch == '}' && !u.in_directive && b_.base.partner[i] == BracketProblem::kNone;
  };
  // The first '}' without an opener from a line on only moves forward as
  // the lines do: one pass over the brackets in all.
  std::size_t found = 0;
  bool searched = false;
  for (int l = 0; l < static_cast<int>(b_.scan.lines.size()); ++l) {
    const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(l)];
    if (line.kind != LineStart::kCode || line.last_byte != '"' || !EndsWithLinkage(line)) continue;
    const int next = b_.code_lines.NextAtMost(l, IndentIndex::kSkip - 1);  // 0-based
    if (next >= 0) {
      const LineInfo& after = b_.scan.lines[static_cast<std::size_t>(next)];
      if (after.first_byte == '{') continue;
    }
    const std::size_t from = b_.first_of_line[static_cast<std::size_t>(l) + 1];
    if (!searched || found < from) {
      found = std::max(found, from);
      while (found < count && !without_opener(found)) ++found;
      searched = true;
    }
    if (found == count) return;
    AddStrongOpener(b_.scan.brackets[found], b_.At(static_cast<std::uint32_t>(line.last_code + 1), l + 1), out);
    out->back().doubled = true;  // nothing but the linkage block explains it
  }
}

bool LostKeywordOpeners::EndsWithLinkage(const LineInfo& line) const {
  std::string_view code = b_.text.substr(static_cast<std::size_t>(line.first_code),
                                         static_cast<std::size_t>(line.last_code - line.first_code + 1));
  if (code.size() < 10 || code.substr(code.size() - 3) != "\"C\"") return false;
  code.remove_suffix(3);
  while (!code.empty() && (code.back() == ' ' || code.back() == '\t')) code.remove_suffix(1);
  return code.size() >= 6 && code.substr(code.size() - 6) == "extern" &&
         (code.size() == 6 || !IsIdentChar(static_cast<unsigned char>(code[code.size() - 7])));
}

}  // namespace diag
