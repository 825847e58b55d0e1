// kestrine-check's diagnostics: the C-aware diagnostics of every input, in
// the chosen format (text lines, JSON, GitHub annotations or one SARIF log),
// to `out`, in input order (files are checked `options.jobs` at a time, and
// what is printed is the same for any number), at most options.max_errors
// problems of each file (0: all), each file that had more followed by a
// word on how many of its problems were left out. Unreadable
// and binary inputs are named on `err` (and in the formats that can say
// so); skipped ones are noted there. Stops early when `out` fails. Returns
// the exit status: 0 every input is clean, 1 some input has a problem, 2
// some named input could not be read or is binary, or writing failed.
#pragma once

#include <cstdio>
#include <ostream>
#include <vector>

#include "cli/check_options.h"
#include "cli/input_list.h"

// `color`: whether the text format is coloured (the --color choice, made).
int RunDiagnosticsCommand(const CheckOptions& options, const std::vector<InputFile>& inputs, bool color,
                          std::FILE* standardInput, std::ostream& out, std::ostream& err);
