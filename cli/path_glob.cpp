/*
 * Matches shell globs without backtracking. GlobMatches reads the pattern once and keeps one flag
 * for each prefix of the text, so a '*' costs a single pass over the flags. ExcludedBy first
 * normalizes the path, then decides which part of it GlobMatches has to match: the last name
 * alone, or the path and its tails.
 */
#include "cli/path_glob.h"

#include <string>
#include <vector>

namespace {

// The end of the set that opens at pattern[i] == '[', or npos when it is
// not closed (the '[' is then a plain character).
std::size_t SetEnd(std::string_view pattern, std::size_t i) {
  std::size_t j = i + 1;
  if (j < pattern.size() && pattern[j] == '!') ++j;
  if (j < pattern.size() && pattern[j] == ']') ++j;  // a ']' first is a member
  while (j < pattern.size() && pattern[j] != ']') ++j;
  return j < pattern.size() ? j : std::string_view::npos;
}

bool InSet(std::string_view set, char c) {  // set: what stands between '[' and ']'
  bool negated = false;
  if (!set.empty() && set[0] == '!') {
    negated = true;
    set.remove_prefix(1);
  }
  bool found = false;
  for (std::size_t k = 0; k < set.size(); ++k) {
    // A '-' makes a range only with a member on both sides: in "[a-]" it stands for itself.
    if (k + 2 < set.size() && set[k + 1] == '-') {
      found = found || (set[k] <= c && c <= set[k + 2]);
      k += 2;
    } else {
      found = found || set[k] == c;
    }
  }
  // The '/' test comes last, so "[!a]" does not match a '/' either.
  return found != negated && c != '/';
}

// "././src//" becomes "src", while "/" alone stays as it is.
std::string Normalized(std::string_view path) {
  std::string out(path);
#ifdef _WIN32
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
#endif
  while (out.size() > 2 && out.compare(0, 2, "./") == 0) out.erase(0, 2);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

}  // namespace

bool GlobMatches(std::string_view pattern, std::string_view text) {
  // matched[j]: the pattern read so far matches text[0, j).
  std::vector<char> matched(text.size() + 1, 0);
  std::vector<char> next(text.size() + 1, 0);
  matched[0] = 1;
  for (std::size_t i = 0; i < pattern.size();) {
    std::fill(next.begin(), next.end(), 0);
    const char p = pattern[i];
    if (p == '*') {
      const bool any = i + 1 < pattern.size() && pattern[i + 1] == '*';
      bool reach = false;
      for (std::size_t j = 0; j <= text.size(); ++j) {
        // For "a*" on "ab/c" the flag set after "a" spreads to "ab" and stops at the '/', so "ab/"
        // is not reached; "**" would carry on to the end.
        if (matched[j]) reach = true;
        next[j] = reach ? 1 : 0;
        if (j < text.size() && text[j] == '/' && !any) reach = false;
      }
      i += any ? 2 : 1;
    } else {
      std::size_t width = 1;
      std::string_view set;
      char plain = p;
      if (p == '[' && SetEnd(pattern, i) != std::string_view::npos) {
        const std::size_t end = SetEnd(pattern, i);
        set = pattern.substr(i + 1, end - i - 1);
        width = end - i + 1;
      } else if (p == '\\' && i + 1 < pattern.size()) {
        plain = pattern[i + 1];
        width = 2;
      }
      for (std::size_t j = 0; j < text.size(); ++j) {
        if (!matched[j]) continue;
        const char c = text[j];
        // An empty set means there is no set: SetEnd takes a ']' right after '[' or "[!" as a
        // member, so a closed set is never empty. An unclosed '[' is compared as plain.
        const bool fits = !set.empty() ? InSet(set, c) : (p == '?' && width == 1 ? c != '/' : c == plain);
        if (fits) next[j + 1] = 1;
      }
      i += width;
    }
    // The old flags land in next, which is why each round clears it first.
    matched.swap(next);
  }
  return matched[text.size()] != 0;
}

bool ExcludedBy(std::string_view pattern, std::string_view path) {
  const std::string normalized = Normalized(path);
  const std::string_view text = normalized;
  if (pattern.find('/') == std::string_view::npos) {
    const std::size_t slash = text.rfind('/');
    return GlobMatches(pattern, slash == std::string_view::npos ? text : text.substr(slash + 1));
  }
  // For "git/t/a.c" the tries are the whole path, "t/a.c" and "a.c"; the first match ends the
  // search.
  for (std::size_t start = 0;;) {
    if (GlobMatches(pattern, text.substr(start))) return true;
    const std::size_t slash = text.find('/', start);
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}
