/*
 * Turns the command line into one run of the checker and its exit status. RunCheckCommand parses
 * the options, answers help and version at once, fills in the defaults, lists the inputs and hands
 * over to RunDiagnosticsCommand or RunReport. In RunReport one callback checks an input and the
 * other prints the results in input order, carrying the running verdict and the line position from
 * one input to the next.
 */
#include "cli/check_command.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "cli/check_options.h"
#include "cli/diagnostics_command.h"
#include "cli/file_check.h"
#include "cli/input_list.h"
#include "cli/ordered_jobs.h"
#include "kestrine_version.h"

namespace {

const char kProgram[] = "kestrine-check";

std::string DisplayName(const std::string& file) { return file == "-" ? "(standard input)" : file; }

// The report's modes: each input's output in input order, titled when there
// are several.
int RunReport(const CheckOptions& options, const std::vector<InputFile>& inputs, std::FILE* standardInput,
              std::ostream& out, std::ostream& err) {
  const char* const lineEnd = options.utf8 ? "\n" : "\r\n";
  const bool titled = inputs.size() > 1;
  bool clean = true;
  bool unreadable = false;
  // Starts true so that no break comes before the first title. Later it tells whether the previous
  // input's output ended its line; if not, the next title first gets a line end.
  bool atLineStart = true;
  RunOrdered<FileCheck>(
      inputs.size(), options.jobs,
      [&](std::size_t i) { return CheckFile(options, inputs[i], standardInput); },
      [&](std::size_t i, FileCheck& check) {
        const std::string name = DisplayName(inputs[i].name);
        const SkipVerdict verdict = Skipped(check, inputs[i]);
        if (verdict != SkipVerdict::kChecked) {
          err << kProgram << ": " << name << ": " << SkipMessage(check, inputs[i]) << "\n";
          // Each skipped input is named on err, but only kFailed makes the exit status 2. Skipped
          // inputs leave clean and atLineStart untouched.
          unreadable = unreadable || verdict == SkipVerdict::kFailed;
          return true;
        }
        clean = clean && check.clean;
        if (titled) {
          if (!atLineStart) out << lineEnd;
          out << "==> " << name << " <==" << lineEnd;
        }
        // Written by length, so a zero byte in the output does not cut it short.
        out.write(check.output.data(), static_cast<std::streamsize>(check.output.size()));
        atLineStart = check.output.empty() || check.output.back() == '\n';
        return static_cast<bool>(out);  // else the caller says why
      });
  // Flushing first lets a late write failure show in the stream's state, which the next test
  // reads. Status 2 takes precedence over 1, even when other inputs had problems.
  out.flush();
  if (unreadable || !out) return 2;
  return clean ? 0 : 1;
}

// An explicit choice is settled before the environment is looked at. For auto, an unset TERM does
// not turn colours off.
bool ColorWanted(CheckOptions::Color color, bool out_is_terminal) {
  if (color != CheckOptions::Color::kAuto) return color == CheckOptions::Color::kAlways;
  const char* no_color = std::getenv("NO_COLOR");
  const char* term = std::getenv("TERM");
  return out_is_terminal && (no_color == nullptr || *no_color == '\0') &&
         (term == nullptr || std::strcmp(term, "dumb") != 0);
}

}  // namespace

int RunCheckCommand(const std::vector<std::string>& args, std::FILE* standardInput, std::ostream& out,
                    std::ostream& err, bool out_is_terminal, diag::Lang user_lang) {
  ParsedCheckOptions parsed = ParseCheckOptions(args);
  if (!parsed.error.empty()) {
    err << kProgram << ": " << parsed.error << "\nTry '" << kProgram << " --help'.\n";
    return 2;
  }
  CheckOptions& options = parsed.options;
  if (options.help) {
    out << CheckUsage();
    return 0;
  }
  if (options.version) {
    out << kProgram << " " << KESTRINE_VERSION << "\n";
    return 0;
  }
  // Only fills the gap: a language given on the command line is kept.
  if (!options.lang) options.lang = user_lang;
  // Zero means that no number of jobs was settled, so the default takes its place before any work
  // is shared out.
  if (options.jobs == 0) options.jobs = DefaultJobs();
  const InputList inputs = ListInputs(options, standardInput);
  // A list that cannot be read ends the command before any input is checked, so there is no
  // partial report.
  if (!inputs.error.empty()) {
    err << kProgram << ": --files-from: " << inputs.error << "\n";
    return 2;
  }
  // Standard input named twice is read once, by the first: one at a time.
  const auto stdin_count = std::count_if(inputs.files.begin(), inputs.files.end(),
                                         [](const InputFile& f) { return f.name == "-"; });
  // Overrides even a number of jobs given on the command line.
  if (stdin_count > 1) options.jobs = 1;
  if (options.Diagnostics()) {
    const bool color = ColorWanted(options.color, out_is_terminal);
    return RunDiagnosticsCommand(options, inputs.files, color, standardInput, out, err);
  }
  return RunReport(options, inputs.files, standardInput, out, err);
}
