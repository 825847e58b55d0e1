#include "cli/check_options.h"

#include <cstdint>

namespace {

// The options that take a value.
bool TakesValue(const std::string& name) {
  return name == "--format" || name == "--lang" || name == "--max-errors" || name == "--column-unit";
}

bool IsReportOption(const std::string& name) {
  return name == "--as-is" || name == "--utf8" || name == "--number" || name == "--strip";
}

bool IsDiagnosticsOption(const std::string& name) {
  return name == "--lang" || name == "--max-errors" || name == "--column-unit";
}

// A count of at most 10^9 written in decimal digits only.
bool ParseCount(const std::string& text, std::size_t& count) {
  if (text.empty() || text.size() > 10) return false;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > 1000000000) return false;
  count = static_cast<std::size_t>(value);
  return true;
}

class Parser {
 public:
  ParsedCheckOptions Parse(const std::vector<std::string>& args) {
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size() && parsed_.error.empty(); ++i) {
      const std::string& arg = args[i];
      if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
        o_.files.emplace_back(arg);
        continue;
      }
      if (arg == "--") {
        onlyFiles = true;
        continue;
      }
      const std::size_t equals = arg.find('=');
      std::string name = arg.substr(0, equals);
      if (!TakesValue(name)) {
        if (equals != std::string::npos) return Fail("unknown option '" + arg + "'");
        Flag(arg);
        continue;
      }
      std::string value;
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return Fail("option '" + name + "' needs a value");
      }
      Valued(name, value);
    }
    if (parsed_.error.empty()) CheckMode();
    if (o_.files.empty()) o_.files.emplace_back("-");
    return std::move(parsed_);
  }

 private:
  ParsedCheckOptions Fail(const std::string& message) {
    parsed_.error = message;
    return std::move(parsed_);
  }

  void Flag(const std::string& arg) {
    if (arg == "--help" || arg == "-h") {
      o_.help = true;
    } else if (arg == "--version") {
      o_.version = true;
    } else if (arg == "--as-is") {
      o_.as_is = true;
    } else if (arg == "--utf8") {
      o_.utf8 = true;
    } else if (arg == "--number" || arg == "--strip") {
      const auto output = arg == "--number" ? CheckOptions::Output::kNumbered : CheckOptions::Output::kStripped;
      if (o_.output != CheckOptions::Output::kReport && o_.output != output) {
        parsed_.error = "--number and --strip cannot be combined";
      }
      o_.output = output;
    } else if (arg == "--diagnostics") {
      o_.diagnostics = true;
    } else {
      parsed_.error = "unknown option '" + arg + "'";
      return;
    }
    Seen(arg);
  }

  void Valued(const std::string& name, const std::string& value) {
    if (name == "--format") {
      if (value == "text") {
        o_.format = CheckOptions::Format::kText;
      } else if (value == "sarif") {
        o_.format = CheckOptions::Format::kSarif;
      } else if (value == "github") {
        o_.format = CheckOptions::Format::kGithub;
      } else {
        parsed_.error = "--format: '" + value + "' is none of text, sarif, github";
      }
      o_.diagnostics = true;
    } else if (name == "--lang") {
      if (value == "zh" || value == "en") {
        o_.chinese = value == "zh";
      } else {
        parsed_.error = "--lang: '" + value + "' is none of en, zh";
      }
    } else if (name == "--max-errors") {
      if (!ParseCount(value, o_.max_errors)) {
        parsed_.error = "--max-errors: '" + value + "' is not a count from 0 to 1000000000";
      }
    } else if (name == "--column-unit") {
      if (value == "byte" || value == "display") {
        o_.column_unit = value == "byte" ? diag::ColumnUnit::kByte : diag::ColumnUnit::kDisplay;
      } else {
        parsed_.error = "--column-unit: '" + value + "' is none of byte, display";
      }
    }
    Seen(name);
  }

  void Seen(const std::string& name) {
    if (IsReportOption(name) && reportOption_.empty()) reportOption_ = name;
    if (IsDiagnosticsOption(name) && diagnosticsOption_.empty()) diagnosticsOption_ = name;
    if (name == "--column-unit") columnUnitGiven_ = true;
  }

  // Options that do not apply to the chosen mode are mistakes, not no-ops.
  void CheckMode() {
    if (o_.help || o_.version) return;
    if (o_.diagnostics && !reportOption_.empty()) {
      parsed_.error = reportOption_ + " applies to the report, not to --diagnostics";
    } else if (o_.output != CheckOptions::Output::kReport && (o_.as_is || o_.utf8)) {
      parsed_.error = std::string(o_.as_is ? "--as-is" : "--utf8") + " applies to the report, not to " +
                      (o_.output == CheckOptions::Output::kNumbered ? "--number" : "--strip");
    } else if (!o_.diagnostics && !diagnosticsOption_.empty()) {
      parsed_.error = diagnosticsOption_ + " applies to --diagnostics only";
    } else if (columnUnitGiven_ && o_.format == CheckOptions::Format::kSarif) {
      parsed_.error = "--column-unit does not apply to --format=sarif, whose columns count characters";
    }
  }

  ParsedCheckOptions parsed_;
  CheckOptions& o_ = parsed_.options;
  std::string reportOption_;
  std::string diagnosticsOption_;
  bool columnUnitGiven_ = false;
};

}  // namespace

ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args) { return Parser().Parse(args); }

const char* CheckUsage() {
  return "Usage: kestrine-check [OPTIONS] [FILE...]\n"
         "Checks that the (), [], {} and /* */ of C source files balance, and prints\n"
         "the report that kestrine's check button shows after the file was opened.\n"
         "With no FILE, or when FILE is -, reads standard input.\n"
         "\n"
         "The report:\n"
         "  --as-is    check the text as it stands, without numbering its lines first\n"
         "  --utf8     print the report in UTF-8 with LF line ends (default: the\n"
         "             program's own bytes, code page 936 with CR LF)\n"
         "  --number   print the line-numbered text instead of a report\n"
         "  --strip    print what saving the text would write (line numbers removed\n"
         "             when it is a numbered text)\n"
         "\n"
         "Diagnostics:\n"
         "  --diagnostics  C-aware diagnostics instead of the report, one line per\n"
         "             problem as compilers write them: FILE:LINE:COL: error: MESSAGE,\n"
         "             with note lines; when the indentation places the fix, the\n"
         "             error line is the place of the fix\n"
         "  --format FORMAT  text (the lines above), sarif (a SARIF 2.1.0 log) or\n"
         "             github (GitHub Actions annotations); implies --diagnostics\n"
         "  --lang LANG  the messages in en (English, default) or zh (Chinese, UTF-8)\n"
         "  --max-errors N  stop showing problems after N (default 100, 0: no limit);\n"
         "             a last line says how many were left out\n"
         "  --column-unit UNIT  byte (default) or display: columns as a terminal shows\n"
         "             them (tabs every 8, wide characters 2), as gcc's\n"
         "             -fdiagnostics-column-unit\n"
         "\n"
         "  -h, --help print this help\n"
         "  --version  print the version\n"
         "\n"
         "A text ends at its first NUL byte. With several files, each output is\n"
         "preceded by a line \"==> FILE <==\".\n"
         "Exit status: 0 when every report is clean (always 0 for --number and\n"
         "--strip), 1 when a report names a problem, 2 when an input cannot be read,\n"
         "the command line is wrong, the output cannot be written or memory runs out.\n";
}
