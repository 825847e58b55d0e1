/*
 * Reads words directly from the bytes around an offset, keeping no state between calls. Some
 * functions walk forward from the offset and others backward from it; the backward ones need an
 * offset no larger than the text's size. Comments are passed over only by NextCode, on which
 * WordFollows rests.
 */
#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

// Gives 0 past the end, which is no identifier character, so lookahead needs no bounds check of
// its own.
unsigned char At(std::string_view t, std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; }

}  // namespace

bool IsLabelAt(std::string_view t, std::size_t i) {
  if (!IsIdentStart(At(t, i))) return false;
  std::size_t j = i;
  while (j < t.size() && IsIdentChar(At(t, j))) ++j;
  const std::string_view word = t.substr(i, j - i);
  // Needs no colon, since that of "case 1:" comes only after the expression.
  if (word == "case" || word == "default") return true;
  while (At(t, j) == ' ' || At(t, j) == '\t') ++j;
  return At(t, j) == ':' && At(t, j + 1) != ':';
}

bool AfterStatementKeyword(std::string_view t, std::size_t i) {
  constexpr std::size_t kLongest = 6;  // "switch"
  while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '\t')) --i;
  std::size_t start = i;
  while (start > 0 && i - start <= kLongest && IsIdentChar(At(t, start - 1))) --start;
  // The walk stops after seven characters, so a long identifier costs no more than a short one; if
  // the word still goes on, it is no keyword.
  if (start > 0 && IsIdentChar(At(t, start - 1))) return false;
  const std::string_view word = t.substr(start, i - start);
  return word == "if" || word == "for" || word == "while" || word == "switch";
}

std::string_view WordBefore(std::string_view t, std::size_t i) {
  while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '\t')) --i;
  std::size_t start = i;
  while (start > 0 && IsIdentChar(At(t, start - 1))) --start;
  return t.substr(start, i - start);
}

std::size_t NextCode(std::string_view t, std::size_t i) {
  const std::size_t n = t.size();
  for (; i < n; ++i) {
    const char c = t[i];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') continue;
    if (c != '/' || i + 1 >= n || (t[i + 1] != '*' && t[i + 1] != '/')) return i;
    const std::size_t end = t[i + 1] == '*' ? t.find("*/", i + 2) : t.find('\n', i + 2);
    if (end == std::string_view::npos) return n;
    i = t[i + 1] == '*' ? end + 1 : end;
  }
  return n;
}

bool WordFollows(std::string_view t, std::size_t i, std::string_view word) {
  i = NextCode(t, i);
  return i < t.size() && t.substr(i, word.size()) == word &&
         !(i + word.size() < t.size() && IsIdentChar(At(t, i + word.size())));
}

}  // namespace diag
