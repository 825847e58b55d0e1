// C++ raw string literals, R"delim(...)delim", which the C scanner skips
// whole: they hold no escapes and may span lines.
#pragma once

#include <cstddef>
#include <string_view>

namespace diag {

struct RawStringEnd {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  bool is_raw = false;          // the quote begins a raw string
  std::size_t quote = kNone;    // its closing quote, or kNone when it never ends
};

// Whether the '"' at `quote` in `text` begins a raw string (an 'R' before
// it, with any of the prefixes L, u, U, u8, and a delimiter of at most 16
// characters before '('), and where it ends. The search for the end is one
// pass over the rest of the text.
RawStringEnd FindRawString(std::string_view text, std::size_t quote);

}  // namespace diag
