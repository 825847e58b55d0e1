// Whether a text is well-formed UTF-8, which decides how the diagnostics read
// its non-ASCII bytes (UTF-8, or else code page 936).
#pragma once

#include <string_view>

namespace diag {

// True when `text` is well-formed UTF-8 (pure ASCII included): no overlong
// forms, no UTF-16 surrogates, nothing above U+10FFFF, nothing cut short.
bool IsValidUtf8(std::string_view text);

}  // namespace diag
