// Where kestrine-check's standard output goes: a file descriptor's bytes
// (FdOutput), or characters on a Windows console.
//
// A Windows console shows bytes in its code page (936 on a Chinese system,
// 437 or 850 on many others), so UTF-8 written to it as bytes shows as
// mojibake ("缂哄皯" for "缺少") unless the user ran "chcp 65001" first.
// Written as characters (WriteConsoleW) it shows right under any code page.
// So text that is UTF-8 goes to a console as characters: its well-formed
// UTF-8 read as UTF-8, and any other bytes (a file name as Windows hands it
// to a program, in the ANSI code page) read in the ANSI code page. Pipes and
// files, and everything elsewhere, get the bytes unchanged.
#pragma once

#include <memory>

#include "cli/fd_output.h"

// `utf8_text`: what will be written is UTF-8 text; else bytes to pass on as
// they are (the report's code page 936, a file's own bytes).
std::unique_ptr<FdOutput> StandardOutput(int fd, bool utf8_text);
