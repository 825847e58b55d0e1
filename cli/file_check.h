// One input of kestrine-check read and checked, ready to be printed: the
// part of a run that several threads do at once (see ordered_jobs.h).
//
// The diagnostics mode keeps the text and what Diagnose found in it; the
// report's modes keep the output to print. An input is left unchecked when
// it cannot be read, when it is binary (a NUL byte) or when it carries the
// "kestrine-check: off" comment (off_marker.h; not for --number and
// --strip, which only transform text).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/check_options.h"
#include "cli/input_list.h"
#include "diagnostics/diagnostic.h"

struct FileCheck {
  enum class State {
    kChecked,
    kUnreadable,  // `reason` says why
    kBinary,      // `reason` says where its NUL is
    kSwitchedOff, // `reason` names the marker's line
  };
  State state = State::kChecked;
  std::string reason;
  std::string text;                     // the input's bytes (diagnostics)
  std::vector<diag::Diagnostic> found;  // the first --max-errors problems Diagnose found (diagnostics)
  std::size_t left_out = 0;             // how many more it found (diagnostics)
  std::string output;                   // what the report's modes print
  bool clean = true;                    // the report or the diagnostics name no problem
};

// Reads `input` ("-": `standardInput`) and checks it as `options` ask. Never
// throws: running out of memory makes the input unreadable ("out of memory").
FileCheck CheckFile(const CheckOptions& options, const InputFile& input, std::FILE* standardInput);

// What becomes of an input that was not checked: a failure (status 2) when
// it was named or could not be read, a note when a walk found a binary file
// or a file switched off.
enum class SkipVerdict { kChecked, kNoted, kFailed };
SkipVerdict Skipped(const FileCheck& check, const InputFile& input);

// What standard error says of such an input, after "kestrine-check: NAME: ".
std::string SkipMessage(const FileCheck& check, const InputFile& input);
