// libFuzzer target: kestrine-check's command layer, run in the process.
//
// An input is a command line and a standard input: the bytes before the
// first NUL are the arguments (split at spaces and line feeds), the rest is
// standard input. Every argument that would name a file becomes "-", so the
// run reads nothing but its standard input. What must hold for every input:
//   - the status is 0, 1 or 2, and a rejected command line prints nothing;
//   - what is printed in UTF-8 (the --utf8 report, diagnostics, SARIF) is
//     valid UTF-8;
//   - a JSON document parses;
//   - a SARIF log balances its brackets and strings (diagnosed as C, JSON
//     has no problems) and records whether every input was read;
//   - every diagnostic line names the input and a line and column from 1;
//     every GitHub line is a workflow command.
// A broken invariant aborts, which libFuzzer reports as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/check_command.h"
#include "cli/check_options.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/diagnose.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

std::vector<std::string> Arguments(std::string_view line) {
  std::vector<std::string> args;
  std::string current;
  for (const char c : line) {
    if (c == ' ' || c == '\n') {
      if (!current.empty()) args.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(current);
  for (std::string& arg : args) {
    // No files but standard input: "--" would make the rest file names.
    if (arg.empty() || arg[0] != '-' || arg == "--" || arg.compare(0, 12, "--files-from") == 0) arg = "-";
  }
  return args;
}

// "<stdin>:LINE:COL: " with LINE and COL from 1.
bool IsDiagnosticLine(std::string_view line) {
  const std::string_view prefix = "<stdin>:";
  if (line.substr(0, prefix.size()) != prefix) return false;
  std::size_t i = prefix.size();
  for (int field = 0; field < 2; ++field) {
    const std::size_t start = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (i == start || line[start] == '0' || i >= line.size() || line[i] != ':') return false;
    ++i;
  }
  return true;
}

// A line of a source snippet: "   12 | ...", "      | ..." or "  +++ |+...".
bool IsSnippetLine(std::string_view line) { return line.size() >= 7 && line.substr(5, 2) == " |"; }

void CheckLines(const std::string& out, bool github) {
  std::size_t start = 0;
  while (start < out.size()) {
    std::size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    const std::string_view line(out.data() + start, end - start);
    if (github) {
      Require(line.substr(0, 2) == "::", "every GitHub line is a workflow command");
    } else {
      Require(IsDiagnosticLine(line) || line.substr(0, 16) == "kestrine-check: " || IsSnippetLine(line),
              "every diagnostic line names the input, a line and a column, or shows the source");
    }
    start = end + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t split = bytes.find('\0');
  const std::vector<std::string> args = Arguments(bytes.substr(0, split));
  std::string input(split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1));
  std::FILE* in = input.empty() ? std::tmpfile() : fmemopen(input.data(), input.size(), "rb");
  if (in == nullptr) return 0;

  std::ostringstream out;
  std::ostringstream err;
  const int status = RunCheckCommand(args, in, out, err);
  std::fclose(in);
  Require(status >= 0 && status <= 2, "the status is 0, 1 or 2");

  const ParsedCheckOptions parsed = ParseCheckOptions(args);
  if (!parsed.error.empty()) {
    Require(status == 2 && out.str().empty(), "a rejected command line prints nothing");
    return 0;
  }
  const CheckOptions& o = parsed.options;
  if (o.help || o.version) return 0;
  const std::string text = out.str();
  if (o.Diagnostics() || o.utf8) Require(diag::IsValidUtf8(text), "UTF-8 output is valid UTF-8");
  if (!o.Diagnostics()) return 0;
  if (o.format == CheckOptions::Format::kJson) {
    Require(nlohmann::json::accept(text), "the JSON document parses");
    return 0;
  }
  if (o.format == CheckOptions::Format::kSarif) {
    Require(diag::Diagnose(text).empty(), "a SARIF log balances");
    Require(text.find(status == 2 ? "\"executionSuccessful\": false" : "\"executionSuccessful\": true") !=
                std::string::npos,
            "a SARIF log records whether every input was read");
  } else if (o.color != CheckOptions::Color::kAlways) {
    CheckLines(text, o.format == CheckOptions::Format::kGithub);
  }
  return 0;
}
