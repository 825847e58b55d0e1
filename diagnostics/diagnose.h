// Finds every bracket and comment problem of a C text, with the likely
// culprit when the braces do not balance.
//
// The result is in text order of the primary positions; an empty result
// means the text balances. The text may be of any size and content.
#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

namespace diag {

struct DiagnoseOptions {
  bool use_indentation = true;  // false: the plain nesting answer only
};

std::vector<Diagnostic> Diagnose(std::string_view text, const DiagnoseOptions& options = {});

}  // namespace diag
