/*
 * Turns one input into a FileCheck. CheckFile reads the bytes, settles unreadable and binary
 * inputs itself and hands the remaining text to Check, which follows one path chosen by the output
 * mode. Both write into the same FileCheck, whose state stays kChecked unless a step changes it.
 * Skipped and SkipMessage later turn that state into a verdict and its wording.
 */
#include "cli/file_check.h"

#include <cstdint>
#include <limits>
#include <new>

#include "cli/input_bytes.h"
#include "cli/off_marker.h"
#include "cli/report_utf8.h"
#include "diagnostics/diagnose.h"
#include "engine/match_check.h"
#include "engine/report_messages.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

namespace {

void Check(const CheckOptions& options, std::string&& bytes, FileCheck& check) {
  switch (options.output) {
    case CheckOptions::Output::kNumbered:
      check.output = NumberLines(bytes);
      return;
    case CheckOptions::Output::kStripped:
      check.output = TextToSave(bytes, options.lf_line_ends ? LineEnd::kLf : LineEnd::kCrLf);
      return;
    case CheckOptions::Output::kReport:
    case CheckOptions::Output::kDiagnostics:
      break;
  }
  if (const std::size_t line = OffMarkerLine(bytes); line != 0) {
    check.state = FileCheck::State::kSwitchedOff;
    check.reason = "skipped (\"kestrine-check: off\" on line " + std::to_string(line) + ")";
    return;
  }
  if (options.Diagnostics()) {
    // 4294967295 bytes still pass; one more is refused, before the text is diagnosed.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
      check.state = FileCheck::State::kUnreadable;
      check.reason = "too large for diagnostics (4 GiB or more)";
      return;
    }
    // A file shows no more than --max-errors problems; the rest are only counted.
    diag::DiagnoseOptions limit;
    limit.max_problems = options.max_errors;
    diag::DiagnoseAnswer answer = diag::DiagnoseFirst(bytes, limit);
    check.found = std::move(answer.problems);
    check.left_out = answer.left_out;
    // Asked of check.found, because answer.problems was moved from two lines up.
    check.clean = check.found.empty();
    check.text = std::move(bytes);
    return;
  }
  SourceText report = RunMatchCheck(options.as_is ? SourceText(bytes) : NumberLines(bytes));
  // The search has to come before the report is moved into the output below.
  check.clean = report.find(report::kFailureMark) == std::string::npos;
  // The report is the output as it stands: moved, not copied (it may be
  // far larger than the file).
  check.output = options.utf8 ? ReportToUtf8(report) : std::move(report);
}

}  // namespace

FileCheck CheckFile(const CheckOptions& options, const InputFile& input, std::FILE* standardInput) {
  FileCheck check;
  if (!input.error.empty()) {
    check.state = FileCheck::State::kUnreadable;
    check.reason = input.error;
    return check;
  }
  try {
    InputText text;
    if (!ReadInputText(input.name, standardInput, text, check.reason)) {
      check.state = FileCheck::State::kUnreadable;
      return check;
    }
    // Such bytes are only the text before the NUL, so they must not reach Check as if they were
    // the whole input.
    if (text.ended_at_nul) {
      check.state = FileCheck::State::kBinary;
      check.reason = BinaryReason(text);
      return check;
    }
    Check(options, std::move(text.bytes), check);
  } catch (const std::bad_alloc&) {
    // Starts afresh, so that no half-built output or text stays beside the failure.
    check = FileCheck();
    check.state = FileCheck::State::kUnreadable;
    check.reason = "out of memory";
  }
  return check;
}

SkipVerdict Skipped(const FileCheck& check, const InputFile& input) {
  switch (check.state) {
    case FileCheck::State::kChecked:
      return SkipVerdict::kChecked;
    case FileCheck::State::kUnreadable:
      return SkipVerdict::kFailed;
    case FileCheck::State::kBinary:
      return input.found ? SkipVerdict::kNoted : SkipVerdict::kFailed;
    case FileCheck::State::kSwitchedOff:
      return SkipVerdict::kNoted;
  }
  // Reached only by a value that is none of the enumerators; it counts as a failure.
  return SkipVerdict::kFailed;
}

std::string SkipMessage(const FileCheck& check, const InputFile& input) {
  if (check.state != FileCheck::State::kBinary) return check.reason;
  // A NUL at offset 12 gives "binary file (NUL byte at offset 12), skipped" for a file a walk
  // found, and "not checked" at the end for a named one.
  return check.reason + (input.found ? ", skipped" : ", not checked");
}
