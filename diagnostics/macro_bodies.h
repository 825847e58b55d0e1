// The problems of macro bodies whose braces do not pair.
//
// A "#define" body that leaves a brace open or closes one it did not open
// is reported (unless the text pairs such macros, see macro_braces.h) at the
// place of the fix inside the body: the body is read as code of its own,
// with the "#define NAME(params)" head blanked out and its splices' line
// feeds kept as the line feeds they are on screen, so that its indentation
// tells where the brace was lost, as it does in a function. Only the braces'
// problems are taken from that reading: the body's parentheses and square
// brackets are in the nesting of the text around, and reported there.
//
// Linear: each body is read once, and bodies do not overlap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/scan_types.h"

namespace diag {

// `scan` is ScanC(text); `diagnose_body` finds the problems of a body read
// as code of its own (positions within the body's text).
template <typename DiagnoseBody>
std::vector<Diagnostic> DiagnoseMacroBodies(std::string_view text, const ScanResult& scan, DiagnoseBody diagnose_body);

// The body of the "#define" at scan.directives[directive] as code of its
// own: the text from the start of its first line to its end, with the head
// and the splices' backslashes blanked. Same length and lines as that
// stretch of `text`.
std::string MacroBodyText(std::string_view text, const ScanResult& scan, int directive);

// Moves a position found in a body to where it is in the whole text.
Position InWholeText(Position in_body, const ScanResult& scan, int directive);

// Whether the text's macro bodies leave braces unpaired, and the text pairs
// no such macros (see macro_braces.h).
bool MacroBodiesAreAProblem(const ScanResult& scan);

bool IsBraceProblem(const Diagnostic& d);

template <typename DiagnoseBody>
std::vector<Diagnostic> DiagnoseMacroBodies(std::string_view text, const ScanResult& scan, DiagnoseBody diagnose_body) {
  std::vector<Diagnostic> found;
  if (!MacroBodiesAreAProblem(scan)) return found;
  for (const MacroImbalance& m : scan.macro_imbalances) {
    for (Diagnostic d : diagnose_body(MacroBodyText(text, scan, m.directive))) {
      if (!IsBraceProblem(d)) continue;
      d.at = InWholeText(d.at, scan, m.directive);
      if (d.has_other) d.other = InWholeText(d.other, scan, m.directive);
      if (d.has_hint) d.hint = InWholeText(d.hint, scan, m.directive);
      found.push_back(d);
    }
  }
  return found;
}

}  // namespace diag
