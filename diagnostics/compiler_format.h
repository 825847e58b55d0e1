// Diagnostics in the compilers' format, one line each:
//   FILE:LINE:COL: error: MESSAGE
//   FILE:LINE:COL: note: NOTE
// which editors' problem matchers, Vim's quickfix and Emacs' compilation
// mode read as they read gcc's. The words "error" and "note" stay English in
// every language, since those tools look for them; columns count bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/messages.h"

namespace diag {

std::string FormatCompilerStyle(std::string_view file, const std::vector<Diagnostic>& diagnostics,
                                Lang lang);

}  // namespace diag
