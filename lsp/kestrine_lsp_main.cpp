// kestrine-lsp: the language server of kestrine's diagnostics, speaking the
// Language Server Protocol over standard input and output (server_loop.h).
#include <cstdio>
#include <cstring>

#include "diagnostics/formats/process_language.h"
#include "kestrine_version.h"
#include "lsp/server_loop.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <csignal>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The protocol's messages are bytes: no CR LF translation either way (and
  // --version ends its line with LF, as kestrine-check's does).
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#else
  // A client that went away is seen as a failed write, not a signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("kestrine-lsp " KESTRINE_VERSION);
      return 0;
    }
    // Clients often start servers with --stdio; standard input and output is
    // the only transport there is.
    if (std::strcmp(argv[i], "--stdio") != 0) {
      std::fprintf(stderr, "kestrine-lsp: unknown option %s\nusage: kestrine-lsp [--stdio] [--version]\n", argv[i]);
      return 2;
    }
  }
  lsp::ReuseLargeBlocks();
  return lsp::RunServerLoop(0, 1, diag::UserLang(diag::ProcessLanguageSettings()));
}
