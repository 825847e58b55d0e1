/*
 * Checks the inputs through RunOrdered and hands the results in input order to one DiagnosticsRun,
 * which turns them into calls on the writer of the chosen format. A checked file goes through
 * BeginFile, a Write for each problem it kept and EndFile; another input goes to Unreadable or
 * Skipped, and its message to the error stream. The run remembers what the exit status depends on,
 * so Finish, which closes the output and works the status out, must come after the last Hand.
 */
#include "cli/diagnostics_command.h"

#include <memory>
#include <string>

#include "cli/diagnostics_writers.h"
#include "cli/file_check.h"
#include "cli/ordered_jobs.h"

namespace {

const char kProgram[] = "kestrine-check";

// The name that diagnostics give an input; "<stdin>" as compilers write it.
std::string FileName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

const char* StatusWord(FileCheck::State state) {
  switch (state) {
    case FileCheck::State::kBinary:
      return "binary";
    case FileCheck::State::kSwitchedOff:
      return "skipped";
    case FileCheck::State::kUnreadable:
    case FileCheck::State::kChecked:
      break;
  }
  return "unreadable";
}

class DiagnosticsRun {
 public:
  DiagnosticsRun(const CheckOptions& options, bool color, std::ostream& out, std::ostream& err)
      : out_(out), err_(err), writer_(MakeDiagnosticsWriter(options, color, out)) {}

  // False when writing failed and the run must stop.
  bool Hand(const InputFile& input, const FileCheck& check) {
    const std::string name = FileName(input.name);
    const SkipVerdict verdict = Skipped(check, input);
    if (verdict != SkipVerdict::kChecked) {
      const std::string message = SkipMessage(check, input);
      err_ << kProgram << ": " << name << ": " << message << "\n";
      if (verdict == SkipVerdict::kFailed) {
        writer_->Unreadable(name, StatusWord(check.state), message);
        unreadable_ = true;
      } else {
        writer_->Skipped(name, StatusWord(check.state), message);
      }
      return static_cast<bool>(out_);
    }
    // CheckFile kept the first --max-errors problems of the file and counted the rest.
    problems_ = problems_ || !check.found.empty();
    writer_->BeginFile(name, check.text);
    for (const diag::Diagnostic& d : check.found) {
      writer_->Write(d);
      // A failed write leaves the file without its EndFile, and RunDiagnosticsCommand then returns
      // 2 without calling Finish.
      if (!out_) return false;
    }
    writer_->EndFile(check.left_out);
    omitted_ += check.left_out;
    return static_cast<bool>(out_);
  }

  int Finish() {
    writer_->Finish(omitted_, !unreadable_);
    out_.flush();
    // The flush comes first because buffered output may fail only there. Status 2 outranks 1: one
    // unreadable input and one file with problems give 2.
    if (!out_ || unreadable_) return 2;
    return problems_ ? 1 : 0;
  }

 private:
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<DiagnosticsWriter> writer_;
  bool problems_ = false;
  bool unreadable_ = false;
  std::size_t omitted_ = 0;
};

}  // namespace

int RunDiagnosticsCommand(const CheckOptions& options, const std::vector<InputFile>& inputs, bool color,
                          std::FILE* standardInput, std::ostream& out, std::ostream& err) {
  DiagnosticsRun run(options, color, out, err);
  bool written = true;
  // What Hand returns tells RunOrdered whether to go on; `written` keeps it, so that a stopped run
  // is known afterwards.
  RunOrdered<FileCheck>(
      inputs.size(), options.jobs, [&](std::size_t i) { return CheckFile(options, inputs[i], standardInput); },
      [&](std::size_t i, FileCheck& check) { return written = run.Hand(inputs[i], check); });
  if (!written) return 2;
  return run.Finish();
}
