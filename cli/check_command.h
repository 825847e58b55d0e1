// kestrine-check as a function: everything but the process around it.
//
// Lists the inputs (input_list.h), checks them (file_check.h) and prints
// their diagnostics (diagnostics_command.h) or their report (or numbered or
// saved form) to `out`, and problems with the inputs or the command line to
// `err`. Returns the exit status: 0 all clean, 1 an input has a problem, 2
// an input could not be read or is binary, or the command line is wrong (or
// memory ran out). `out_is_terminal` says whether `out` goes to a terminal
// that shows colours, for --color=auto (which the NO_COLOR environment
// variable, when set and not empty, and TERM=dumb turn off). `user_lang` is
// the messages' language unless --lang says (the user's, message_language.h).
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "diagnostics/formats/messages.h"

int RunCheckCommand(const std::vector<std::string>& args, std::FILE* standardInput, std::ostream& out,
                    std::ostream& err, bool out_is_terminal = false, diag::Lang user_lang = diag::Lang::kEnglish);
