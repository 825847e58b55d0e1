// The problems of macro bodies whose brackets do not pair.
//
// A "#define" body that leaves a bracket open or closes one it did not open
// is reported (unless the text pairs such macros, see macro_brackets.h) at
// the place of the fix inside the body: the body is read as code of its own,
// with the "#define NAME(params)" head cut off and its splices' line feeds
// kept as the line feeds they are on screen, so that its indentation tells
// where the bracket was lost, as it does in a function ("do {" after the
// head begins the body at column 1, as a function's first line). Only the
// brackets' problems are taken from that reading (its literals and comments
// are the text's, and reported with it).
//
// Linear: each body is read once, and bodies do not overlap.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

// `scan` is ScanC(text); `diagnose_body` finds the problems of a body read
// as code of its own (positions within the body's text).
template <typename DiagnoseBody>
std::vector<Diagnostic> DiagnoseMacroBodies(std::string_view text, const ScanResult& scan, DiagnoseBody diagnose_body);

// The body of the "#define" at scan.directives[directive] as code of its
// own: the text from just after its head ("#define NAME(params)" and the
// blanks after it) to its end, with the splices' backslashes blanked. Its
// lines are those of the directive; the first lacks the head's `cut` bytes.
struct MacroBody {
  std::string text;
  std::uint32_t cut = 0;
  Position start;  // of the first code byte, in the body
  Position end;    // just after the last code byte, in the body
  // A parameter list that lost its ')' is read as body from its '(' on;
  // the ')' belongs just past its last name.
  bool lost_params_close = false;
  Position params_end;
};
MacroBody MacroBodyText(std::string_view text, const ScanResult& scan, int directive);

// Moves a position found in a body to where it is in the whole text.
Position InWholeText(Position in_body, const MacroBody& body, const ScanResult& scan, int directive);

// The kinds of bracket that the text's macro bodies leave unpaired with no
// pair of macros to excuse them (see macro_brackets.h); 0 when none.
std::uint8_t UnexcusedMacroKinds(const ScanResult& scan);
// The same per body of scan.macro_imbalances: the kinds it leaves unpaired
// that no earlier body opens (for its closers) or later body closes (for
// its openers).
std::vector<std::uint8_t> UnexcusedKindsPerBody(const ScanResult& scan);

bool IsBracketProblem(const Diagnostic& d);

template <typename DiagnoseBody>
std::vector<Diagnostic> DiagnoseMacroBodies(std::string_view text, const ScanResult& scan, DiagnoseBody diagnose_body) {
  std::vector<Diagnostic> found;
  const std::vector<std::uint8_t> unexcused = UnexcusedKindsPerBody(scan);
  for (std::size_t i = 0; i < unexcused.size(); ++i) {
    if (unexcused[i] == 0) continue;
    const MacroImbalance& m = scan.macro_imbalances[i];
    const MacroBody body = MacroBodyText(text, scan, m.directive);
    for (Diagnostic d : diagnose_body(std::string_view(body.text))) {
      if (!IsBracketProblem(d)) continue;
      if (d.kind == DiagnosticKind::kNeverClosed && d.bracket == '(' && body.lost_params_close && d.at.offset == 0) {
        d.has_hint = true;
        d.hint = body.params_end;
        d.confidence = Confidence::kHigh;
        d.has_other = false;
      }
      if (d.kind == DiagnosticKind::kNeverClosed && !d.has_hint && d.bracket == '(') {
        // A body ends its statement: a '(' left open closes there.
        d.has_hint = true;
        d.hint = body.end;
        d.confidence = Confidence::kMedium;
      }
      if (d.kind == DiagnosticKind::kUnmatchedCloser && d.bracket == '}' &&
          (!d.has_hint || d.confidence == Confidence::kLow)) {
        // Bodies are short: a '{' with no better place was lost at the start
        // (an initializer's, a block's).
        d.has_hint = true;
        d.hint = body.start;
        d.confidence = Confidence::kMedium;
        d.has_other = false;
      }
      d.at = InWholeText(d.at, body, scan, m.directive);
      if (d.has_other) d.other = InWholeText(d.other, body, scan, m.directive);
      if (d.has_hint) d.hint = InWholeText(d.hint, body, scan, m.directive);
      found.push_back(d);
    }
  }
  return found;
}

}  // namespace diag
