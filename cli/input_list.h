// Which inputs kestrine-check reads, in the order it reports them.
//
// The arguments in their order, then the names of --files-from. A folder
// is walked: its files whose extension is one of `extensions`, in every
// sub-folder, each folder's entries sorted by name (bytes), so the order is
// the same on every run and machine. Hidden folders (".git") are not
// entered, symbolic links to folders are not followed (no loops); a link to
// a file is taken. What an --exclude pattern matches is left out: a file,
// named or found, or a folder with all it holds. Things that are neither
// files nor folders (sockets, broken links) are passed over in a walk.
// A folder that cannot be listed becomes an input that carries the reason.
// Memory: the names found, and one folder's listing at a time.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "cli/check_options.h"

struct InputFile {
  std::string name;    // as given or found ("-": standard input)
  bool found = false;  // found in a folder's walk, not named
  std::string error;   // not empty: reading it already failed for this reason
};

struct InputList {
  std::vector<InputFile> files;
  std::string error;  // the list of --files-from could not be read; nothing is checked
};

// The inputs of `options`; `standardInput` is read when the list comes from it.
InputList ListInputs(const CheckOptions& options, std::FILE* standardInput);
