/*
 * Runs the command with its output going to a file descriptor, and turns failed writes and
 * exhausted memory into status 2. The arguments are parsed here only to learn whether the output
 * is UTF-8; RunCheckCommand then gets them as they came.
 */
#include "cli/check_process.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "cli/check_command.h"
#include "cli/check_options.h"
#include "cli/console_output.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Whether `fd` is a terminal that shows ANSI colours; on Windows, a console
// that agrees to read them (Windows 10 and later).
bool ColorTerminal(int fd) {
#ifdef _WIN32
  if (_isatty(fd) == 0) return false;
  const HANDLE console = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  DWORD mode = 0;
  if (console == INVALID_HANDLE_VALUE || GetConsoleMode(console, &mode) == 0) return false;
  // Adding the flag to the current mode leaves the console's other settings as they were.
  return SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
#else
  return isatty(fd) != 0;
#endif
}

}  // namespace

int RunCheckProcess(const std::vector<std::string>& args, std::FILE* standardInput, int out_fd, std::ostream& err,
                    diag::Lang user_lang) {
  const std::unique_ptr<FdOutput> buffer = StandardOutput(out_fd, ParseCheckOptions(args).options.PrintsUtf8());
  std::ostream out(buffer.get());
  int status = 2;
  try {
    status = RunCheckCommand(args, standardInput, out, err, ColorTerminal(out_fd), user_lang);
  } catch (const std::bad_alloc&) {
    err << "kestrine-check: out of memory\n";
    status = 2;
  }
  // Flushing comes before the error is read, because text still in the buffer may fail only now.
  out.flush();
  if (buffer->error() == 0) return status;
  if (buffer->error() != EPIPE) err << "kestrine-check: write error: " << std::strerror(buffer->error()) << "\n";
  return 2;
}
