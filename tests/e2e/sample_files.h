// Source files that the tests and the window benchmark open.
#pragma once

#include <string>

// A short C program with one unclosed bracket and a comment in Chinese
// (code page 936), with LF line ends.
std::string SampleCProgram();

// An ASCII C file of exactly `size` bytes, made of realistic lines with
// balanced brackets and comments (the last line may be cut short).
std::string GeneratedCFile(size_t size);
