// Which of many small C files gcc accepts, a batch of files to each gcc run
// (one run per file costs the driver's start-up every time): for the
// accuracy run's beginners' programs, which must compile before damage is
// drawn on them (POSIX only).
#pragma once

#include <string>
#include <vector>

namespace accuracy {

// The options each file is checked with.
constexpr const char* kBeginnersGccOptions = "-fsyntax-only -w -std=gnu90";

// Whether gcc is there to ask.
bool GccAvailable();

// For each of `paths`, whether `gcc kBeginnersGccOptions` reports no error
// in it.
std::vector<bool> GccCompilesEach(const std::vector<std::string>& paths);

}  // namespace accuracy
