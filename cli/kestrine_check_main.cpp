// kestrine-check: the command-line checker (see check_command.h and
// check_process.h).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/check_process.h"
#include "diagnostics/formats/process_language.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // Reports and texts are bytes: no CR LF translation on the way in or out.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return RunCheckProcess(args, stdin, 1, std::cerr, diag::UserLang(diag::ProcessLanguageSettings()));
  } catch (const std::bad_alloc&) {
    std::fputs("kestrine-check: out of memory\n", stderr);
    return 2;
  }
}
