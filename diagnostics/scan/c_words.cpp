#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

unsigned char At(std::string_view t, std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; }

}  // namespace

bool IsLabelAt(std::string_view t, std::size_t i) {
  if (!IsIdentStart(At(t, i))) return false;
  std::size_t j = i;
  while (j < t.size() && IsIdentChar(At(t, j))) ++j;
  const std::string_view word = t.substr(i, j - i);
  if (word == "case" || word == "default") return true;
  while (At(t, j) == ' ' || At(t, j) == '\t') ++j;
  return At(t, j) == ':' && At(t, j + 1) != ':';
}

bool AfterStatementKeyword(std::string_view t, std::size_t i) {
  constexpr std::size_t kLongest = 6;  // "switch"
  while (i > 0 && (t[i - 1] == ' ' || t[i - 1] == '\t')) --i;
  std::size_t start = i;
  while (start > 0 && i - start <= kLongest && IsIdentChar(At(t, start - 1))) --start;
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

bool WordFollows(std::string_view t, std::size_t i, std::string_view word) {
  const std::size_t n = t.size();
  for (;;) {
    while (i < n && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    if (i + 1 < n && t[i] == '/' && t[i + 1] == '*') {
      const std::size_t end = t.find("*/", i + 2);
      if (end == std::string_view::npos) return false;
      i = end + 2;
    } else if (i + 1 < n && t[i] == '/' && t[i + 1] == '/') {
      const std::size_t end = t.find('\n', i);
      if (end == std::string_view::npos) return false;
      i = end;
    } else {
      break;
    }
  }
  return t.substr(i, word.size()) == word && !(i + word.size() < n && IsIdentChar(At(t, i + word.size())));
}

}  // namespace diag
