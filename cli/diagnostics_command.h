// kestrine-check --diagnostics: the C-aware diagnostics of every input, as
// compiler-style lines or as one SARIF log, to `out`; unreadable inputs are
// named on `err`. Returns the exit status: 0 every input is clean, 1 some
// input has a problem, 2 some input could not be read.
#pragma once

#include <cstdio>
#include <ostream>

#include "cli/check_options.h"

int RunDiagnosticsCommand(const CheckOptions& options, std::FILE* standardInput, std::ostream& out,
                          std::ostream& err);
