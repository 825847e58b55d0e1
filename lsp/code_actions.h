// textDocument/codeAction: the quick fixes of the diagnostics in a range.
//
// Each diagnostic of the document whose primary range meets the requested
// range and that has a fix-it (fix_its.h: the one rule for the edit that
// repairs a diagnostic) gets a "quickfix" action: "Insert '}' here" or
// "Remove '}'", a WorkspaceEdit of that one text edit, the diagnostic it
// fixes, and isPreferred when the indentation placed the bracket with high
// confidence.
#pragma once

#include <cstddef>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/diagnostic.h"
#include "lsp/lsp_diagnostics.h"

namespace lsp {

// The actions for the byte range [begin, end] of `context.text`, whose
// diagnostics are `diagnostics`.
nlohmann::json CodeActions(const std::vector<diag::Diagnostic>& diagnostics, const DiagnosticContext& context,
                           std::size_t begin, std::size_t end);

}  // namespace lsp
