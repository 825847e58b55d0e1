// Reading one input of kestrine-check whole, as bytes.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

// Reads all of `file` ("-" for `standardInput`) into `bytes`. On failure
// returns false and sets `error` to the system's reason.
bool ReadAllBytes(const std::string& file, std::FILE* standardInput, std::string& bytes, std::string& error);

// Reads one input of kestrine-check for its text: false, with the reason on
// `err`, when it cannot be read; a note on `err` when a NUL byte ends the text
// before the end of the input. `shownName` is how messages name the input.
bool ReadInputText(const std::string& file, const std::string& shownName, std::FILE* standardInput,
                   std::string& bytes, std::ostream& err);
