/*
 * Decides whether a quote opens a raw string by reading back over the word before it and forward
 * over the delimiter, then searches for the matching close.
 */
#include "diagnostics/scan/raw_string.h"

#include <string>

#include "diagnostics/scan/c_words.h"

namespace diag {

RawStringEnd FindRawString(std::string_view t, std::size_t quote) {
  RawStringEnd result;
  const std::size_t n = t.size();
  if (quote == 0 || t[quote - 1] != 'R') return result;
  std::size_t word = quote - 1;
  while (word > 0 && IsIdentChar(static_cast<unsigned char>(t[word - 1]))) --word;
  const std::string_view prefix = t.substr(word, quote - 1 - word);
  // The whole word counts, so FOR"(" is no raw string: "FO" is not a prefix.
  if (!prefix.empty() && prefix != "L" && prefix != "u" && prefix != "U" && prefix != "u8") return result;
  constexpr std::size_t kMaxDelimiter = 16;
  std::size_t open = quote + 1;
  while (open < n && open - quote - 1 <= kMaxDelimiter && t[open] != '(' &&
         std::string_view(" )\\\t\v\f\n\r").find(t[open]) == std::string_view::npos) {
    ++open;
  }
  if (open >= n || t[open] != '(' || open - quote - 1 > kMaxDelimiter) return result;
  result.is_raw = true;
  const std::string closing = ")" + std::string(t.substr(quote + 1, open - quote - 1)) + "\"";
  const std::size_t end = t.find(closing, open + 1);
  // Points at the final quote: in R"x(a)x" the closing is found at 5, giving 5 + 3 - 1 = 7.
  if (end != std::string_view::npos) result.quote = end + closing.size() - 1;
  return result;
}

}  // namespace diag
