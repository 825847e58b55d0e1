/*
 * Turns an argument list into CheckOptions or a single error message. One pass from left to right
 * sends each option to a handler for flags or for values, and both handlers note the first option
 * seen of each mode. When the pass ends without an error, those notes are used to refuse options
 * that do not fit together, so most conflicts are found whatever the order of the arguments.
 * Defaults for the inputs are filled in last.
 */
#include "cli/check_options.h"

#include <algorithm>
#include <cstdint>

namespace {

// The options that take a value (--color takes one only after '=').
bool TakesValue(const std::string& name) {
  // A name missing here goes to Flag, or is refused at once when written with '='. A new option
  // with a value therefore needs an entry here as well as a branch in Valued or Input.
  return name == "--format" || name == "--lang" || name == "--max-errors" || name == "--column-unit" ||
         name == "--line-end" || name == "--ext" || name == "--exclude" || name == "--files-from" || name == "--jobs" || name == "-j";
}

// This list and the one in IsDiagnosticsOption must not share a name: CheckMode refuses a command
// line once it has one of each, so a shared name would conflict with itself.
bool IsReportOption(const std::string& name) {
  return name == "--report" || name == "--as-is" || name == "--utf8" || name == "--number" || name == "--strip" ||
         name == "--line-end";
}

// Options in neither list, such as --ext or --jobs, go with both modes.
bool IsDiagnosticsOption(const std::string& name) {
  return name == "--diagnostics" || name == "--format" || name == "--lang" || name == "--max-errors" ||
         name == "--column-unit" || name == "--color" || name == "--no-source";
}

// A count of at most 10^9 written in decimal digits only.
bool ParseCount(const std::string& text, std::size_t& count) {
  // Ten digits are enough for 1000000000, and the largest ten-digit number, 9999999999, fits in 64
  // bits, so the loop cannot overflow before the range is tested. `count` is written on success
  // only.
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

// "c,h,.cc" as {"c", "h", "cc"}; false when an entry is empty.
bool ParseExtensions(const std::string& text, std::vector<std::string>& extensions) {
  // A later --ext replaces the earlier list instead of adding to it.
  extensions.clear();
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    std::string entry = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // One leading dot is dropped: ".c" becomes "c", while "." becomes empty and is refused below.
    if (!entry.empty() && entry[0] == '.') entry.erase(0, 1);
    if (entry.empty() || entry.find_first_of("/\\") != std::string::npos) return false;
    extensions.push_back(entry);
    if (comma == std::string::npos) return true;
    // After a trailing comma `start` equals the text's size, where substr still gives an empty
    // entry, so "c," fails just as "c,,h" does.
    start = comma + 1;
  }
}

class Parser {
 public:
  ParsedCheckOptions Parse(const std::vector<std::string>& args) {
    bool onlyFiles = false;
    // Stopping at the first error keeps the message about the earliest bad argument.
    for (std::size_t i = 0; i < args.size() && parsed_.error.empty(); ++i) {
      const std::string& arg = args[i];
      // A lone "-" and an empty argument count as inputs, and after "--" so does a name that
      // begins with a dash.
      if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
        o_.files.emplace_back(arg);
        continue;
      }
      if (arg == "--") {
        onlyFiles = true;
        continue;
      }
      // "-j4" splits into the name "-j" and the value "4". A bare "-j" is too short for this and
      // takes its value from the next argument.
      const bool joinedJobs = arg.size() > 2 && arg.compare(0, 2, "-j") == 0;
      const std::size_t equals = joinedJobs ? 1 : arg.find('=');
      const std::string name = joinedJobs ? "-j" : arg.substr(0, equals);
      // --color does not reach for the next argument, which may be a file: `--color a.c` means
      // always and leaves a.c as an input.
      if (name == "--color") {
        Valued(name, equals == std::string::npos ? "always" : arg.substr(equals + 1));
        continue;
      }
      if (!TakesValue(name)) {
        if (equals != std::string::npos) return Fail("unknown option '" + arg + "'");
        Flag(arg);
        continue;
      }
      std::string value;
      if (joinedJobs) {
        value = arg.substr(2);
      } else if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken even if it begins with a dash, and moving `i` on keeps it
        // from being read a second time.
        value = args[++i];
      } else {
        return Fail("option '" + name + "' needs a value");
      }
      Valued(name, value);
    }
    if (parsed_.error.empty()) CheckMode();
    // Standard input is the default only when neither a file nor a list is given. With
    // --files-from alone, `files` stays empty.
    if (o_.files.empty() && o_.files_from.empty()) o_.files.emplace_back("-");
    if (o_.extensions.empty()) o_.extensions = {"c", "h"};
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
    } else if (arg == "--report") {
      // --report replaces the default mode only, so together with --number the output is numbered
      // in either order.
      if (o_.output == CheckOptions::Output::kDiagnostics) o_.output = CheckOptions::Output::kReport;
    } else if (arg == "--as-is" || arg == "--utf8") {
      (arg == "--as-is" ? o_.as_is : o_.utf8) = true;
      if (o_.output == CheckOptions::Output::kDiagnostics) o_.output = CheckOptions::Output::kReport;
    } else if (arg == "--number" || arg == "--strip") {
      const auto output = arg == "--number" ? CheckOptions::Output::kNumbered : CheckOptions::Output::kStripped;
      // Repeating the same option passes, and so does following --report or --as-is. `--number
      // --strip` fails because the second option finds kNumbered already set.
      if (o_.output != CheckOptions::Output::kDiagnostics && o_.output != CheckOptions::Output::kReport &&
          o_.output != output) {
        parsed_.error = "--number and --strip cannot be combined";
      }
      o_.output = output;
    } else if (arg == "--diagnostics") {
    } else if (arg == "--no-source") {
      o_.source = false;
    } else if (arg == "--null" || arg == "-0") {
      o_.null_separated = true;
    } else {
      parsed_.error = "unknown option '" + arg + "'";
      return;
    }
    // --diagnostics sets no field above, as it names the default mode; recording it here is what
    // lets CheckMode refuse it next to a report option.
    Seen(arg);
  }

  void Valued(const std::string& name, const std::string& value) {
    if (name == "--format") {
      Format(value);
    } else if (name == "--lang") {
      if (value == "zh" || value == "en") {
        o_.lang = value == "zh" ? diag::Lang::kChinese : diag::Lang::kEnglish;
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
        // CheckMode has to know that the option was given, not just its value: an explicit `byte`
        // equals the default but is still refused with SARIF.
        columnUnitGiven_ = true;
      } else {
        parsed_.error = "--column-unit: '" + value + "' is none of byte, display";
      }
    } else if (name == "--color") {
      Color(value);
    } else if (name == "--line-end") {
      if (value == "crlf" || value == "lf") {
        o_.lf_line_ends = value == "lf";
        lineEndGiven_ = true;
      } else {
        parsed_.error = "--line-end: '" + value + "' is none of crlf, lf";
      }
    } else {
      Input(name, value);
    }
    Seen(name);
  }

  void Format(const std::string& value) {
    if (value == "text") {
      o_.format = CheckOptions::Format::kText;
    } else if (value == "json") {
      o_.format = CheckOptions::Format::kJson;
    } else if (value == "sarif") {
      o_.format = CheckOptions::Format::kSarif;
    } else if (value == "github") {
      o_.format = CheckOptions::Format::kGithub;
    } else {
      parsed_.error = "--format: '" + value + "' is none of text, json, sarif, github";
    }
  }

  void Color(const std::string& value) {
    if (value == "auto") {
      o_.color = CheckOptions::Color::kAuto;
    } else if (value == "always") {
      o_.color = CheckOptions::Color::kAlways;
    } else if (value == "never") {
      o_.color = CheckOptions::Color::kNever;
    } else {
      parsed_.error = "--color: '" + value + "' is none of auto, always, never";
    }
  }

  // The options that say which inputs are read.
  void Input(const std::string& name, const std::string& value) {
    if (name == "--ext") {
      if (!ParseExtensions(value, o_.extensions)) {
        parsed_.error = "--ext: '" + value + "' is not a list of extensions such as c,h";
      }
    } else if (name == "--exclude") {
      if (value.empty()) parsed_.error = "--exclude: the pattern is empty";
      // Patterns add up over repeated options, whereas a second --files-from replaces the first.
      o_.excludes.push_back(value);
    } else if (name == "--files-from") {
      if (value.empty()) parsed_.error = "--files-from: the file name is empty";
      o_.files_from = value;
    } else if (name == "--jobs" || name == "-j") {
      if (!ParseCount(value, o_.jobs) || o_.jobs > 1024) {
        parsed_.error = name + ": '" + value + "' is not a count from 0 to 1024";
      }
    }
  }

  // Keeps the first name of each group because CheckMode puts it in its message: `--utf8
  // --format=sarif` is reported as --format against --utf8.
  void Seen(const std::string& name) {
    if (IsReportOption(name) && reportOption_.empty()) reportOption_ = name;
    if (IsDiagnosticsOption(name) && diagnosticsOption_.empty()) diagnosticsOption_ = name;
    if (name == "--no-source" && textOption_.empty()) textOption_ = name;
    if (name == "--color" && textOption_.empty()) textOption_ = name;
  }

  // Options that do not apply to the chosen mode are mistakes, not no-ops.
  void CheckMode() {
    // Help and version skip the checks of combinations, though an error met while reading the
    // arguments still stands.
    if (o_.help || o_.version) return;
    const bool numberOrStrip =
        o_.output == CheckOptions::Output::kNumbered || o_.output == CheckOptions::Output::kStripped;
    if (!reportOption_.empty() && !diagnosticsOption_.empty()) {
      parsed_.error = diagnosticsOption_ + " applies to the diagnostics, not to " + reportOption_;
    } else if (numberOrStrip && (o_.as_is || o_.utf8)) {
      parsed_.error = std::string(o_.as_is ? "--as-is" : "--utf8") + " applies to the report, not to " +
                      (o_.output == CheckOptions::Output::kNumbered ? "--number" : "--strip");
    } else if (lineEndGiven_ && o_.output != CheckOptions::Output::kStripped) {
      // `--line-end=lf` on its own ends up here too: it counts as a report option but, unlike
      // --as-is, does not change the mode.
      parsed_.error = "--line-end applies to --strip only";
    } else if (columnUnitGiven_ && o_.format == CheckOptions::Format::kSarif) {
      parsed_.error = "--column-unit does not apply to --format=sarif, whose columns count characters";
    } else if (!textOption_.empty() && o_.format != CheckOptions::Format::kText) {
      parsed_.error = textOption_ + " applies to --format=text only";
    } else if (o_.null_separated && o_.files_from.empty()) {
      parsed_.error = "--null applies to --files-from only";
    } else if (o_.files_from == "-" && std::find(o_.files.begin(), o_.files.end(), "-") != o_.files.end()) {
      parsed_.error = "standard input cannot be both the list of --files-from and an input";
    }
  }

  ParsedCheckOptions parsed_;
  // Refers into this object's own parsed_, so a copied Parser would write to the options of the
  // one it was copied from.
  CheckOptions& o_ = parsed_.options;
  std::string reportOption_;
  std::string diagnosticsOption_;
  std::string textOption_;
  bool columnUnitGiven_ = false;
  bool lineEndGiven_ = false;
};

}  // namespace

// Each call needs a fresh Parser, because Parse moves its result out and the notes on seen options
// are not reset.
ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args) { return Parser().Parse(args); }
