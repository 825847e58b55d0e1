// Where kestrine-check --diagnostics writes what it finds, in each format:
// compiler-style lines, GitHub Actions annotations or one SARIF log. Each
// diagnostic is written when it is handed over; nothing is kept but the
// current file's column checkpoints (and, for SARIF, its fingerprints and
// the notifications, one per input at most).
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/check_options.h"
#include "diagnostics/diagnostic.h"

class DiagnosticsWriter {
 public:
  virtual ~DiagnosticsWriter() = default;
  // `name` is how the diagnostics name the input; `text` outlives its results.
  virtual void BeginFile(const std::string& name, std::string_view text) = 0;
  virtual void Write(const diag::Diagnostic& d) = 0;
  // An input that was not read (the reason is also on standard error).
  virtual void Unreadable(const std::string& /*name*/, const std::string& /*reason*/) {}
  // Something worth knowing about an input that was read.
  virtual void Warning(const std::string& /*name*/, const std::string& /*message*/) {}
  // The end: `omitted` problems were left out by --max-errors.
  virtual void Finish(std::size_t omitted, bool successful) = 0;
};

std::unique_ptr<DiagnosticsWriter> MakeDiagnosticsWriter(const CheckOptions& options, std::ostream& out);

// The line that says how many problems --max-errors left out.
std::string OmittedText(std::size_t omitted, std::size_t max_errors);
