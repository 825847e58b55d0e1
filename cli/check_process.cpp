#include "cli/check_process.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "cli/check_command.h"
#include "cli/fd_output.h"

int RunCheckProcess(const std::vector<std::string>& args, std::FILE* standardInput, int out_fd, std::ostream& err) {
  FdOutput buffer(out_fd);
  std::ostream out(&buffer);
  int status = 2;
  try {
    status = RunCheckCommand(args, standardInput, out, err);
  } catch (const std::bad_alloc&) {
    err << "kestrine-check: out of memory\n";
    status = 2;
  }
  out.flush();
  if (buffer.error() == 0) return status;
  if (buffer.error() != EPIPE) err << "kestrine-check: write error: " << std::strerror(buffer.error()) << "\n";
  return 2;
}
