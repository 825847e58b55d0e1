#include "cli/diagnostics_command.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "cli/diagnostics_writers.h"
#include "cli/input_bytes.h"
#include "diagnostics/diagnose.h"

namespace {

const char kProgram[] = "kestrine-check";

// The name that diagnostics give an input; "<stdin>" as compilers write it.
std::string FileName(const std::string& file) { return file == "-" ? "<stdin>" : file; }

class DiagnosticsRun {
 public:
  DiagnosticsRun(const CheckOptions& options, std::ostream& out, std::ostream& err)
      : options_(options), out_(out), err_(err), writer_(MakeDiagnosticsWriter(options, out)) {}

  // False when writing failed and the run must stop.
  bool File(const std::string& file, std::FILE* standardInput) {
    const std::string name = FileName(file);
    try {
      InputText input;
      std::string error;
      if (!ReadInputText(file, standardInput, input, error)) return Unreadable(name, error);
      if (input.ended_at_nul) {
        const std::string note = NulNote(name, input);
        err_ << kProgram << ": " << note << "\n";
        writer_->Warning(name, note);
      }
      if (input.bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        return Unreadable(name, "too large for diagnostics (4 GiB or more)");
      }
      diag::DiagnoseOptions limit;  // what is left of --max-errors; at least one, so a file past it still counts
      limit.max_problems = options_.max_errors == 0 ? 0 : std::max<std::size_t>(options_.max_errors - shown_, 1);
      const diag::DiagnoseAnswer answer = diag::DiagnoseFirst(input.bytes, limit);
      const std::vector<diag::Diagnostic>& found = answer.problems;
      omitted_ += answer.left_out;
      problems_ = problems_ || !found.empty();
      if (found.empty()) return true;
      writer_->BeginFile(name, input.bytes);
      for (const diag::Diagnostic& d : found) {
        if (options_.max_errors != 0 && shown_ >= options_.max_errors) {
          ++omitted_;
          continue;
        }
        writer_->Write(d);
        ++shown_;
        if (!out_) return false;
      }
    } catch (const std::bad_alloc&) {
      return Unreadable(name, "out of memory");
    }
    return static_cast<bool>(out_);
  }

  int Finish() {
    writer_->Finish(omitted_, !unreadable_);
    out_.flush();
    if (!out_ || unreadable_) return 2;
    return problems_ ? 1 : 0;
  }

 private:
  bool Unreadable(const std::string& name, const std::string& reason) {
    err_ << kProgram << ": " << name << ": " << reason << "\n";
    writer_->Unreadable(name, reason);
    unreadable_ = true;
    return static_cast<bool>(out_);
  }

  const CheckOptions& options_;
  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<DiagnosticsWriter> writer_;
  bool problems_ = false;
  bool unreadable_ = false;
  std::size_t shown_ = 0;
  std::size_t omitted_ = 0;
};

}  // namespace

int RunDiagnosticsCommand(const CheckOptions& options, std::FILE* standardInput, std::ostream& out,
                          std::ostream& err) {
  DiagnosticsRun run(options, out, err);
  for (const std::string& file : options.files) {
    if (!run.File(file, standardInput)) return 2;
  }
  return run.Finish();
}
