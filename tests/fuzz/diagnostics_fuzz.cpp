// libFuzzer target: the C-aware diagnostics on any bytes.
//
// Besides running the scanner, the matcher, the culprit search and both
// formatters under AddressSanitizer and UBSan, it checks what must hold for
// every input:
//   - every scanned bracket is the byte at its offset, and its line and
//     column lead back to that offset;
//   - diagnostics are in text order, inside the text, and a bracket
//     diagnostic names the bracket that stands at its position;
//   - the search is deterministic, and a text without brackets, quotes or
//     comments has no diagnostics.
// A broken invariant aborts, which libFuzzer reports as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/c_scanner.h"
#include "diagnostics/compiler_format.h"
#include "diagnostics/diagnose.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/sarif_format.h"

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

bool IsBracketKind(diag::DiagnosticKind kind) {
  return kind == diag::DiagnosticKind::kUnmatchedCloser || kind == diag::DiagnosticKind::kWrongCloser ||
         kind == diag::DiagnosticKind::kNeverClosed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const diag::ScanResult scan = diag::ScanC(text);
  for (const diag::BracketToken& t : scan.brackets) {
    Require(t.at.offset < size && text[t.at.offset] == t.ch, "a bracket is the byte at its offset");
    Require(PointsInto(text, scan, t.at), "a bracket's line and column give its offset");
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
  }
  Require(diag::Diagnose(text).size() == found.size(), "diagnosing is deterministic");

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
