#include "cli/check_command.h"

#include <new>

#include "cli/check_options.h"
#include "cli/diagnostics_command.h"
#include "cli/input_bytes.h"
#include "cli/report_utf8.h"
#include "engine/match_check.h"
#include "engine/report_messages.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"
#include "kestrine_version.h"

namespace {

const char kProgram[] = "kestrine-check";

std::string DisplayName(const std::string& file) { return file == "-" ? "(standard input)" : file; }

// The output for one input's text; sets `clean` to false when a report names
// a problem.
std::string OutputFor(const CheckOptions& options, std::string_view text, bool& clean) {
  switch (options.output) {
    case CheckOptions::Output::kNumbered:
      return NumberLines(text);
    case CheckOptions::Output::kStripped:
      return TextToSave(text);
    case CheckOptions::Output::kReport:
      break;
  }
  const SourceText report = RunMatchCheck(options.as_is ? SourceText(text) : NumberLines(text));
  if (report.find(report::kFailureMark) != std::string::npos) clean = false;
  return options.utf8 ? ReportToUtf8(report) : report;
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::FILE* standardInput, std::ostream& out,
                    std::ostream& err) {
  const ParsedCheckOptions parsed = ParseCheckOptions(args);
  if (!parsed.error.empty()) {
    err << kProgram << ": " << parsed.error << "\nTry '" << kProgram << " --help'.\n";
    return 2;
  }
  const CheckOptions& options = parsed.options;
  if (options.help) {
    out << CheckUsage();
    return 0;
  }
  if (options.version) {
    out << kProgram << " " << KESTRINE_VERSION << "\n";
    return 0;
  }
  if (options.diagnostics) return RunDiagnosticsCommand(options, standardInput, out, err);

  const char* const lineEnd = options.utf8 ? "\n" : "\r\n";
  const bool titled = options.files.size() > 1;
  bool clean = true;
  bool unreadable = false;
  bool atLineStart = true;
  for (const std::string& file : options.files) {
    std::string output;
    try {
      InputText input;
      std::string error;
      if (!ReadInputText(file, standardInput, input, error)) {
        err << kProgram << ": " << DisplayName(file) << ": " << error << "\n";
        unreadable = true;
        continue;
      }
      if (input.ended_at_nul) err << kProgram << ": " << NulNote(DisplayName(file), input) << "\n";
      output = OutputFor(options, input.bytes, clean);
    } catch (const std::bad_alloc&) {
      err << kProgram << ": " << DisplayName(file) << ": out of memory\n";
      unreadable = true;
      continue;
    }
    if (titled) {
      if (!atLineStart) out << lineEnd;
      out << "==> " << DisplayName(file) << " <==" << lineEnd;
    }
    out.write(output.data(), static_cast<std::streamsize>(output.size()));
    if (!out) return 2;  // the caller says why
    atLineStart = output.empty() || output.back() == '\n';
  }
  out.flush();
  if (unreadable || !out) return 2;
  return clean ? 0 : 1;
}
