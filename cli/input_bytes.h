// Reading one input of kestrine-check: its text, which ends at its first NUL
// byte (as everywhere in kestrine).
//
// Reading stops at that NUL, so an input such as /dev/zero costs nothing and
// memory holds the text alone. An input without a NUL is read whole; when
// memory runs out std::bad_alloc comes through to the caller.
#pragma once

#include <cstdio>
#include <string>

struct InputText {
  std::string bytes;          // the text, without the NUL and what follows it
  bool ended_at_nul = false;  // a NUL byte ended the text before the input's end
};

// Reads `file` ("-" for `standardInput`). On failure returns false and sets
// `error` to the system's reason.
bool ReadInputText(const std::string& file, std::FILE* standardInput, InputText& input, std::string& error);

// The note that a NUL byte ended the text of input `shownName`.
std::string NulNote(const std::string& shownName, const InputText& input);
