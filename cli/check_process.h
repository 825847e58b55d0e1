// kestrine-check as a process: RunCheckCommand with its output written to a
// file descriptor, and the failures that no input causes made visible.
//
//  - A failed write (a full disk, a closed standard output) prints
//    "kestrine-check: write error: REASON" on `err`, stops the run and gives
//    status 2. A reader that went away (EPIPE, when SIGPIPE is ignored;
//    otherwise SIGPIPE ends the process as it ends any filter) stops the run
//    quietly, with status 2.
//  - Memory running out anywhere prints "kestrine-check: out of memory" and
//    gives status 2 (inputs that run out of memory on their own are named).
//  - UTF-8 text for a Windows console is written as characters
//    (console_output.h).
// `user_lang` is the messages' language unless --lang says.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "diagnostics/formats/messages.h"

int RunCheckProcess(const std::vector<std::string>& args, std::FILE* standardInput, int out_fd, std::ostream& err,
                    diag::Lang user_lang = diag::Lang::kEnglish);
