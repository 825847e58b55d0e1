// kestrine-check as a function: everything but the process around it.
//
// Reads each input, then prints its report (or its numbered or saved form) to
// `out`, and problems with the inputs or the command line to `err`. Returns the
// exit status: 0 all clean, 1 a report names a problem, 2 an input could not
// be read or the command line is wrong (or memory ran out).
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

int RunCheckCommand(const std::vector<std::string>& args, std::FILE* standardInput, std::ostream& out,
                    std::ostream& err);
