// Where kestrine-check's diagnostics go, in each format: compiler-style
// lines (with source snippets and colours for a terminal), GitHub Actions
// annotations, one JSON document or one SARIF log. Each diagnostic is
// written when it is handed over; nothing is kept but the current file's
// column checkpoints (and, for SARIF, its fingerprints and the
// notifications, one per input at most).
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
  // A checked file: `name` is how the diagnostics name it; `text` outlives
  // its results, which follow, and EndFile.
  virtual void BeginFile(const std::string& name, std::string_view text) = 0;
  virtual void Write(const diag::Diagnostic& d) = 0;
  // The file's end: `omitted` more of its problems were left out by
  // --max-errors (which counts each file's problems on its own); a format
  // says so right there.
  virtual void EndFile(std::size_t omitted) = 0;
  // An input that was not read, or is binary (the reason is also on
  // standard error); it fails the run.
  virtual void Unreadable(const std::string& name, const std::string& status, const std::string& reason) = 0;
  // An input left out on purpose (binary in a walk, switched off); noted on
  // standard error too.
  virtual void Skipped(const std::string& name, const std::string& status, const std::string& reason) = 0;
  // The end: `omitted` problems in all were left out by --max-errors.
  virtual void Finish(std::size_t omitted, bool successful) = 0;
};

// `color`: whether the text format is coloured (the --color choice, made).
std::unique_ptr<DiagnosticsWriter> MakeDiagnosticsWriter(const CheckOptions& options, bool color, std::ostream& out);

// What is said of a file whose last `omitted` problems --max-errors left
// out: "NAME: 3 more problems not shown (--max-errors=100)".
std::string OmittedText(const std::string& name, std::size_t omitted, std::size_t max_errors);
