/*
 * Runs RunCheckProcess on real descriptors and compares its status and complete error text with a
 * table of cases. For each case RunWith sets up the wanted sink and an empty standard input, runs
 * the command, closes what it opened and hands back the error text.
 */
#include "cli/check_process.h"

#include <gtest/gtest.h>

// Full disks, closed descriptors and broken pipes as POSIX systems give them.
#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where a run's standard output goes.
enum class Sink {
  kFile,        // a temporary file: every write succeeds
  kFull,        // /dev/full: every write fails with ENOSPC
  kClosed,      // a descriptor that is not open
  kBrokenPipe,  // a pipe whose reader has gone (SIGPIPE ignored)
};

struct BadInputCase {
  const char* what;
  std::vector<std::string> args;
  Sink sink;
  int status;
  std::string err;  // what standard error says, in full
};

// Runs the command in the process, standard input empty; returns the status
// and sets `err`.
int RunWith(const BadInputCase& c, std::string& err) {
  // With an empty file as standard input, a command that reads it meets the end at once instead of
  // waiting.
  std::FILE* in = std::tmpfile();
  std::FILE* outFile = nullptr;
  int fd = -1;
  int pipeEnds[2] = {-1, -1};
  switch (c.sink) {
    case Sink::kFile:
      outFile = std::tmpfile();
      fd = fileno(outFile);
      break;
    case Sink::kFull:
      fd = open("/dev/full", O_WRONLY);
      break;
    case Sink::kClosed:
      fd = 1000;  // no test opens that many files
      break;
    case Sink::kBrokenPipe:
      EXPECT_EQ(pipe(pipeEnds), 0);
      // Closing the read end before the run makes a write fail with EPIPE from the start, with no
      // dependence on timing.
      close(pipeEnds[0]);
      fd = pipeEnds[1];
      break;
  }
  std::ostringstream errStream;
  const int status = RunCheckProcess(c.args, in, fd, errStream);
  // The temporary file's descriptor belongs to outFile and is closed by fclose below; closing it
  // here too would close it twice. The number used for kClosed was never opened.
  if (c.sink == Sink::kFull) close(fd);
  if (pipeEnds[1] >= 0) close(pipeEnds[1]);
  if (outFile != nullptr) std::fclose(outFile);
  std::fclose(in);
  err = errStream.str();
  return status;
}

TEST(CheckProcessTest, BadInputsAndOutputsGiveAStatusAndAMessage) {
  // Without this, a write to the broken pipe would end the whole test program by SIGPIPE instead
  // of returning EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string missing = testing::TempDir() + "kestrine_process_missing.c";
  const std::string folder = testing::TempDir();
  const std::string opens = testing::TempDir() + "kestrine_process_opens.c";
  {
    std::FILE* f = std::fopen(opens.c_str(), "wb");
    // None of these brackets is closed, and --max-errors=0 in the cases below lifts the limit on
    // how many problems are printed.
    const std::string text(200000, '(');
    std::fwrite(text.data(), 1, text.size(), f);
    // Closing writes out the buffered text, so the runs below can read the whole file.
    std::fclose(f);
  }
  // The reader that went away is the one failure with status 2 and no message. /dev/zero has no
  // end, so its rows pass only if reading stops without waiting for one.
  const BadInputCase cases[] = {
      {"a full disk", {"--report", opens, opens}, Sink::kFull, 2,
       "kestrine-check: write error: No space left on device\n"},
      {"a full disk, diagnostics", {"--diagnostics", "--max-errors=0", opens}, Sink::kFull, 2,
       "kestrine-check: write error: No space left on device\n"},
      {"a full disk, SARIF", {"--format=sarif", opens}, Sink::kFull, 2,
       "kestrine-check: write error: No space left on device\n"},
      {"a closed standard output", {"--number", opens}, Sink::kClosed, 2,
       "kestrine-check: write error: Bad file descriptor\n"},
      {"a reader that went away", {"--diagnostics", "--max-errors=0", opens}, Sink::kBrokenPipe, 2, ""},
      {"a missing file", {missing}, Sink::kFile, 2, "kestrine-check: " + missing + ": No such file or directory\n"},
      {"a missing folder", {folder + "kestrine_process_no_such_folder/"}, Sink::kFile, 2,
       "kestrine-check: " + folder + "kestrine_process_no_such_folder/: No such file or directory\n"},
      {"endless zeros", {"/dev/zero"}, Sink::kFile, 2,
       "kestrine-check: /dev/zero: binary file (NUL byte at offset 0), not checked\n"},
      {"endless zeros, the report", {"--report", "/dev/zero"}, Sink::kFile, 2,
       "kestrine-check: /dev/zero: binary file (NUL byte at offset 0), not checked\n"},
      {"an unknown option", {"--frob"}, Sink::kFile, 2,
       "kestrine-check: unknown option '--frob'\nTry 'kestrine-check --help'.\n"},
      {"an option of the other mode", {"--utf8", "--diagnostics"}, Sink::kFile, 2,
       "kestrine-check: --diagnostics applies to the diagnostics, not to --utf8\nTry 'kestrine-check --help'.\n"},
      {"a missing value", {"--diagnostics", "--max-errors"}, Sink::kFile, 2,
       "kestrine-check: option '--max-errors' needs a value\nTry 'kestrine-check --help'.\n"},
      {"the version", {"--version"}, Sink::kFile, 0, ""},
  };
  for (const BadInputCase& c : cases) {
    std::string err;
    EXPECT_EQ(RunWith(c, err), c.status) << c.what;
    EXPECT_EQ(err, c.err) << c.what;
  }
}

}  // namespace

#endif  // _WIN32
