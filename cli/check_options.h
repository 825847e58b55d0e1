// The command line of kestrine-check, parsed.
//
//   kestrine-check [OPTIONS] [FILE...]
// No FILE, or "-", reads standard input. ParseCheckOptions never exits or
// prints: it returns the options, or an error message for a bad command line.
#pragma once

#include <string>
#include <vector>

struct CheckOptions {
  enum class Output {
    kReport,    // the check report (default)
    kNumbered,  // the line-numbered text, as the source box shows it
    kStripped,  // what saving the text would write
  };
  Output output = Output::kReport;
  bool as_is = false;  // check the text as it stands, without numbering it
  bool utf8 = false;   // report in UTF-8 with LF line ends
  bool help = false;
  bool version = false;  // --version: print the program's version
  // --diagnostics: C-aware diagnostics instead of the report.
  bool diagnostics = false;
  bool sarif = false;    // --format=sarif (implies --diagnostics)
  bool chinese = false;  // --lang=zh: diagnostics in Chinese (UTF-8)
  std::vector<std::string> files;  // "-" is standard input
};

struct ParsedCheckOptions {
  CheckOptions options;
  std::string error;  // empty when the command line is good
};

ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args);

// The text printed by --help.
const char* CheckUsage();
