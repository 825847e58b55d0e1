// libFuzzer target: the C-aware diagnostics on any bytes.
//
// Besides running the scanner, the matcher, the culprit search and both
// formatters under AddressSanitizer and UBSan, it checks what must hold for
// every input:
//   - the scanner's passes over runs of bytes find exactly what looking at
//     every byte finds;
//   - every scanned bracket is the byte at its offset, and its line and
//     column lead back to that offset;
//   - diagnostics are in text order, inside the text, and a bracket
//     diagnostic names the bracket that stands at its position; its
//     fix-it, if any, begins on the line it is shown at;
//   - the search is deterministic, and a text without brackets, quotes or
//     comments has no diagnostics;
//   - the quick balance pass never calls a text balanced that the scanner
//     finds a problem in, and without a splice it answers as the scanner.
// A broken invariant aborts, which libFuzzer reports as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/repair/bracket_matcher.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/formats/compiler_format.h"
#include "diagnostics/diagnose.h"
#include "diagnostics/repair/fix_its.h"
#include "diagnostics/repair/plain_nesting.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/repair/quick_balance.h"
#include "diagnostics/formats/sarif_format.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

bool PointsInto(std::string_view text, const diag::ScanResult& scan, const diag::Position& at) {
  if (at.line < 1 || static_cast<std::size_t>(at.line) > scan.lines.size() || at.column < 1) return false;
  return scan.lines[static_cast<std::size_t>(at.line - 1)].start + static_cast<std::uint32_t>(at.column - 1) ==
             at.offset &&
         at.offset <= text.size();
}

bool SamePosition(const diag::Position& a, const diag::Position& b) {
  return a.offset == b.offset && a.line == b.line && a.column == b.column;
}

bool SameScan(const diag::ScanResult& a, const diag::ScanResult& b) {
  if (a.double_byte_gbk != b.double_byte_gbk || a.brackets.size() != b.brackets.size() ||
      a.directives.size() != b.directives.size() || a.lines.size() != b.lines.size() ||
      a.problems.size() != b.problems.size() || a.semicolons.size() != b.semicolons.size()) {
    return false;
  }
  for (std::size_t k = 0; k < a.brackets.size(); ++k) {
    const diag::BracketToken& x = a.brackets[k];
    const diag::BracketToken& y = b.brackets[k];
    if (x.ch != y.ch || !SamePosition(x.at, y.at) || x.in_directive != y.in_directive ||
        x.directive != y.directive || x.first_on_line != y.first_on_line || x.statement_line != y.statement_line ||
        x.after != y.after || x.in_parens != y.in_parens || x.head != y.head) {
      return false;
    }
  }
  for (std::size_t k = 0; k < a.directives.size(); ++k) {
    if (a.directives[k].line != b.directives[k].line || !SamePosition(a.directives[k].end, b.directives[k].end)) {
      return false;
    }
  }
  for (std::size_t k = 0; k < a.lines.size(); ++k) {
    const diag::LineInfo& x = a.lines[k];
    const diag::LineInfo& y = b.lines[k];
    if (x.start != y.start || x.indent != y.indent || x.kind != y.kind || x.starts_statement != y.starts_statement ||
        x.first_code != y.first_code || x.last_code != y.last_code) {
      return false;
    }
  }
  for (std::size_t k = 0; k < a.problems.size(); ++k) {
    if (a.problems[k].kind != b.problems[k].kind || !SamePosition(a.problems[k].at, b.problems[k].at)) return false;
  }
  for (std::size_t k = 0; k < a.semicolons.size(); ++k) {
    if (!SamePosition(a.semicolons[k], b.semicolons[k])) return false;
  }
  return true;
}

bool IsBracketKind(diag::DiagnosticKind kind) {
  return kind == diag::DiagnosticKind::kUnmatchedCloser || kind == diag::DiagnosticKind::kWrongCloser ||
         kind == diag::DiagnosticKind::kNeverClosed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const diag::ScanResult scan = diag::ScanC(text);
  Require(SameScan(scan, diag::ScanCByteByByte(text)), "passing over runs finds what every byte finds");
  for (const diag::BracketToken& t : scan.brackets) {
    Require(t.at.offset < size && text[t.at.offset] == t.ch, "a bracket is the byte at its offset");
    Require(PointsInto(text, scan, t.at), "a bracket's line and column give its offset");
  }

  const bool balanced = diag::NothingToDiagnose(scan);
  const bool quick = diag::QuicklyBalanced(text);
  if (quick) Require(balanced, "the quick pass calls balanced only what balances");
  if (text.find("\\\n") == std::string_view::npos && text.find("\\\r\n") == std::string_view::npos) {
    Require(quick == balanced, "without a splice the quick pass answers as the scanner");
  }

  // The streaming pass over the nesting finds the matcher's problems.
  const diag::PlainNesting plain_nesting = diag::FindPlainNesting(text, 2);
  if (plain_nesting.complete) {
    const diag::MatchResult match = diag::MatchBrackets(scan.brackets);
    Require(plain_nesting.count == match.problems.size(), "the streaming pass counts the matcher's problems");
    std::vector<std::uint32_t> offsets;
    for (const diag::BracketProblem& p : match.problems) {
      offsets.push_back(scan.brackets[static_cast<std::size_t>(p.item)].at.offset);
    }
    std::sort(offsets.begin(), offsets.end());
    for (std::size_t k = 0; k < plain_nesting.first.size(); ++k) {
      Require(plain_nesting.first[k].at.offset == offsets[k], "the streaming pass keeps the first problems");
      Require(PointsInto(text, scan, plain_nesting.first[k].at), "the streaming pass counts lines as the scanner");
    }
  }

  const std::vector<diag::Diagnostic> found = diag::Diagnose(text);
  std::uint32_t previous = 0;
  for (const diag::Diagnostic& d : found) {
    Require(diag::PrimaryLocation(d).offset >= previous, "diagnostics are in text order of where they are shown");
    previous = diag::PrimaryLocation(d).offset;
    Require(PointsInto(text, scan, d.at), "a diagnostic points into the text");
    if (IsBracketKind(d.kind)) Require(text[d.at.offset] == d.bracket, "a diagnostic names its bracket");
    if (d.has_other) Require(PointsInto(text, scan, d.other), "a note points into the text");
    if (d.has_hint) Require(PointsInto(text, scan, d.hint), "a guess points into the text");
    if (const std::optional<diag::FixIt> fix = diag::FixItFor(d, text)) {
      Require(diag::FixItOnShownLine(d, *fix, text), "a fix-it is on the line its problem is shown at");
    }
  }
  Require(diag::Diagnose(text).size() == found.size(), "diagnosing is deterministic");

  diag::DiagnoseOptions first;
  first.max_problems = 1 + size % 3;
  const diag::DiagnoseAnswer limited = diag::DiagnoseFirst(text, first);
  Require(limited.problems.size() == std::min(first.max_problems, found.size()), "a limit keeps that many problems");
  Require(limited.left_out == found.size() - limited.problems.size(), "a limit counts the problems left out");
  for (std::size_t k = 0; k < limited.problems.size(); ++k) {
    const diag::Diagnostic& a = limited.problems[k];
    const diag::Diagnostic& b = found[k];
    Require(a.kind == b.kind && a.at.offset == b.at.offset && a.bracket == b.bracket && a.has_hint == b.has_hint &&
                a.hint.offset == b.hint.offset && a.confidence == b.confidence,
            "a limit keeps the unlimited answer's first problems");
  }

  if (text.find_first_of("()[]{}\"'/*") == std::string_view::npos) {
    Require(found.empty(), "a text without brackets, quotes or comments is clean");
  }

  diag::DiagnoseOptions plain;
  plain.use_indentation = false;
  (void)diag::Diagnose(text, plain);
  (void)diag::FormatCompilerStyle("fuzz.c", text, found, diag::Lang::kChinese, diag::ColumnUnit::kDisplay);
  (void)diag::FormatSarif("fuzz.c", text, found, diag::Lang::kEnglish);
  return 0;
}
