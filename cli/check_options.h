// The command line of kestrine-check, parsed.
//
//   kestrine-check [OPTIONS] [FILE...]
// No FILE, or "-", reads standard input. Options with a value take it in the
// same argument (--format=sarif) or in the next one (--format sarif). Options
// of the report (--as-is, --utf8, --number, --strip) and options of the
// diagnostics (--lang, --max-errors, --column-unit) cannot be mixed.
// ParseCheckOptions never exits or prints: it returns the options, or an
// error message for a bad command line.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "diagnostics/text_places.h"

struct CheckOptions {
  enum class Output {
    kReport,    // the check report (default)
    kNumbered,  // the line-numbered text, as the source box shows it
    kStripped,  // what saving the text would write
  };
  enum class Format {
    kText,    // compiler-style lines
    kSarif,   // one SARIF 2.1.0 log
    kGithub,  // GitHub Actions workflow commands (::error ...)
  };
  Output output = Output::kReport;
  bool as_is = false;  // check the text as it stands, without numbering it
  bool utf8 = false;   // report in UTF-8 with LF line ends
  bool help = false;
  bool version = false;
  // --diagnostics: C-aware diagnostics instead of the report.
  bool diagnostics = false;
  Format format = Format::kText;  // --format=... (implies --diagnostics)
  bool chinese = false;           // --lang=zh: diagnostics in Chinese (UTF-8)
  std::size_t max_errors = 100;   // --max-errors=N; 0: no limit
  diag::ColumnUnit column_unit = diag::ColumnUnit::kByte;  // --column-unit=byte|display
  std::vector<std::string> files;  // "-" is standard input
};

struct ParsedCheckOptions {
  CheckOptions options;
  std::string error;  // empty when the command line is good
};

ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args);

// The text printed by --help.
const char* CheckUsage();
