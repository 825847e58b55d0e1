// The command line of kestrine-check, parsed.
//
//   kestrine-check [OPTIONS] [FILE|FOLDER...]
// No FILE, or "-", reads standard input. Options with a value take it in the
// same argument (--format=sarif) or in the next one (--format sarif); -j
// takes it also joined (-j4). The C-aware diagnostics are what it prints
// unless --report (or one of the report's options --as-is, --utf8, --number,
// --strip) asks for the window's report; options of the other mode are
// mistakes, not no-ops. ParseCheckOptions never exits or prints: it returns
// the options, or an error message for a bad command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"

struct CheckOptions {
  enum class Output {
    kDiagnostics,  // C-aware diagnostics (default)
    kReport,       // the window's check report (--report)
    kNumbered,     // the line-numbered text, as the source box shows it
    kStripped,     // what saving the text would write
  };
  enum class Format {
    kText,    // compiler-style lines
    kJson,    // one JSON document
    kSarif,   // one SARIF 2.1.0 log
    kGithub,  // GitHub Actions workflow commands (::error ...)
  };
  enum class Color { kAuto, kAlways, kNever };

  Output output = Output::kDiagnostics;
  bool as_is = false;  // report: check the text as it stands, without numbering it
  bool utf8 = false;   // report: in UTF-8 with LF line ends
  bool lf_line_ends = false;  // --strip: the document's line ends are LF (--line-end=lf), not CR LF
  bool help = false;
  bool version = false;

  // The diagnostics.
  Format format = Format::kText;
  std::optional<diag::Lang> lang;  // --lang=en|zh; unset: the user's language
  std::size_t max_errors = 100;   // --max-errors=N, for each file; 0: no limit
  diag::ColumnUnit column_unit = diag::ColumnUnit::kByte;  // --column-unit=byte|display
  Color color = Color::kAuto;     // --color=auto|always|never (text format)
  bool source = true;             // source lines, carets and fix-its (text format); --no-source

  // The inputs.
  std::vector<std::string> files;       // "-" is standard input; folders are walked
  std::vector<std::string> extensions;  // of the files a walk takes; --ext (default c, h)
  std::vector<std::string> excludes;    // --exclude GLOB, repeatable
  std::string files_from;               // --files-from FILE ("-": standard input); empty: none
  bool null_separated = false;          // --null: the list's names end with NUL, not a line feed
  std::size_t jobs = 0;                 // -j N; 0: one per core

  bool Diagnostics() const { return output == Output::kDiagnostics; }
  // Whether standard output gets UTF-8 text (the diagnostics, --help,
  // --version, the report with --utf8) rather than bytes to pass on as they
  // are (the report in code page 936, --number, --strip).
  bool PrintsUtf8() const { return help || version || Diagnostics() || (output == Output::kReport && utf8); }
};

struct ParsedCheckOptions {
  CheckOptions options;
  std::string error;  // empty when the command line is good
};

ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args);

// The text printed by --help (check_usage.cpp).
const char* CheckUsage();
