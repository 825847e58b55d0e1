#include "cli/check_options.h"

ParsedCheckOptions ParseCheckOptions(const std::vector<std::string>& args) {
  ParsedCheckOptions parsed;
  CheckOptions& o = parsed.options;
  bool outputChosen = false;
  bool onlyFiles = false;
  for (const std::string& arg : args) {
    if (onlyFiles || arg == "-" || arg.empty() || arg[0] != '-') {
      o.files.emplace_back(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--as-is") {
      o.as_is = true;
    } else if (arg == "--utf8") {
      o.utf8 = true;
    } else if (arg == "--number" || arg == "--strip") {
      const auto output = arg == "--number" ? CheckOptions::Output::kNumbered : CheckOptions::Output::kStripped;
      if (outputChosen && o.output != output) {
        parsed.error = "--number and --strip cannot be combined";
        return parsed;
      }
      o.output = output;
      outputChosen = true;
    } else if (arg == "--diagnostics") {
      o.diagnostics = true;
    } else if (arg == "--format=sarif" || arg == "--format=text") {
      o.sarif = arg == "--format=sarif";
      o.diagnostics = true;
    } else if (arg == "--lang=zh" || arg == "--lang=en") {
      o.chinese = arg == "--lang=zh";
    } else {
      parsed.error = "unknown option '" + arg + "'";
      return parsed;
    }
  }
  if (o.diagnostics && outputChosen) {
    parsed.error = "--diagnostics cannot be combined with --number or --strip";
    return parsed;
  }
  if (o.files.empty()) o.files.emplace_back("-");
  return parsed;
}

const char* CheckUsage() {
  return "Usage: kestrine-check [OPTIONS] [FILE...]\n"
         "Checks that the (), [], {} and /* */ of C source files balance, and prints\n"
         "the report that kestrine's check button shows after the file was opened.\n"
         "With no FILE, or when FILE is -, reads standard input.\n"
         "\n"
         "  --as-is    check the text as it stands, without numbering its lines first\n"
         "  --utf8     print the report in UTF-8 with LF line ends (default: the\n"
         "             program's own bytes, code page 936 with CR LF)\n"
         "  --number   print the line-numbered text instead of a report\n"
         "  --strip    print what saving the text would write (line numbers removed\n"
         "             when it is a numbered text)\n"
         "  --diagnostics  C-aware diagnostics instead of the report, one line per\n"
         "             problem as compilers write them: FILE:LINE:COL: error: MESSAGE,\n"
         "             with note lines for the bracket concerned and the likely culprit\n"
         "  --format=sarif  the diagnostics as a SARIF 2.1.0 log (--format=text: lines)\n"
         "  --lang=zh  the diagnostics' messages in Chinese (UTF-8); --lang=en: English\n"
         "  -h, --help print this help\n"
         "  --version  print the program's version\n"
         "\n"
         "A text ends at its first NUL byte. With several files, each output is\n"
         "preceded by a line \"==> FILE <==\".\n"
         "Exit status: 0 when every report is clean (always 0 for --number and\n"
         "--strip), 1 when a report names a problem, 2 when an input cannot be read\n"
         "or the command line is wrong.\n";
}
