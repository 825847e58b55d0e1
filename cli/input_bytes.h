// Reading one input of kestrine-check whole, as bytes.
#pragma once

#include <cstdio>
#include <string>

// Reads all of `file` ("-" for `standardInput`) into `bytes`. On failure
// returns false and sets `error` to the system's reason.
bool ReadAllBytes(const std::string& file, std::FILE* standardInput, std::string& bytes, std::string& error);
