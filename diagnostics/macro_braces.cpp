/*
 * Pairs the braces of one run of brackets with a stack and removes, in place, those left without a
 * partner.
 */
#include "diagnostics/macro_braces.h"

namespace diag {

void DropMacroPairBraces(std::vector<BracketToken>* brackets, std::size_t first) {
  std::vector<BracketToken>& b = *brackets;
  std::vector<bool> paired(b.size() - first, false);
  std::vector<std::size_t> open;
  for (std::size_t i = first; i < b.size(); ++i) {
    if (b[i].ch == '{') {
      open.push_back(i);
    } else if (b[i].ch == '}' && !open.empty()) {
      paired[open.back() - first] = true;
      paired[i - first] = true;
      open.pop_back();
    }
  }
  // Kept brackets slide down in their order: "} ( { )" becomes "( )".
  std::size_t kept = first;
  for (std::size_t i = first; i < b.size(); ++i) {
    const bool brace = b[i].ch == '{' || b[i].ch == '}';
    if (!brace || paired[i - first]) b[kept++] = b[i];
  }
  b.resize(kept);
}

}  // namespace diag
