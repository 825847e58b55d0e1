// The diagnoses the window shows after a check: those of the C-aware
// diagnostics (diagnostics/diagnose.h) on the text as Save writes it, its
// number prefixes removed (text/line_stripping.h), so that lines, columns and
// indentation are the file's own.
//
// A text that balances, as most do, is answered from the numbered text
// itself: the text to save is made only when there is something to report.
#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"

// `numbered` is the source box's text in the document's encoding.
std::vector<diag::Diagnostic> DiagnoseTextToSave(std::string_view numbered);
