// Reading one input of kestrine-check: its text, up to its first NUL byte.
//
// C text holds no NUL: an input with one is binary, and is not checked.
// Reading stops at that NUL, so an input such as /dev/zero costs nothing and
// memory holds the text before it alone. An input without a NUL is read whole; when
// memory runs out std::bad_alloc comes through to the caller.
#pragma once

#include <cstdio>
#include <string>

struct InputText {
  std::string bytes;          // the text, without the NUL and what follows it
  bool ended_at_nul = false;  // a NUL byte stands at offset bytes.size(): the input is binary
};

// Reads `file` ("-" for `standardInput`). On failure returns false and sets
// `error` to the system's reason.
bool ReadInputText(const std::string& file, std::FILE* standardInput, InputText& input, std::string& error);

// Why `input` (which ended_at_nul) is not checked: "binary file (NUL byte at
// offset N)".
std::string BinaryReason(const InputText& input);
