// kestrine-check --diagnostics: the C-aware diagnostics of every input, in
// the chosen format (text lines, GitHub annotations or one SARIF log), to
// `out`, each written as soon as its file is diagnosed, in file order, at
// most options.max_errors of them (0: all) and then a word on how many were
// left out. Unreadable inputs are named on `err` (and in the SARIF log).
// Stops early when `out` fails. Returns the exit status: 0 every input is
// clean, 1 some input has a problem, 2 some input could not be read or
// writing failed.
#pragma once

#include <cstdio>
#include <ostream>

#include "cli/check_options.h"

int RunDiagnosticsCommand(const CheckOptions& options, std::FILE* standardInput, std::ostream& out,
                          std::ostream& err);
