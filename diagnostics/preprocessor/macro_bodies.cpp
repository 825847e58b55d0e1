/*
 * Cuts the replacement text of a macro definition out of a scanned file so that it can be read as
 * a text of its own, and maps positions found in it back to the file. MacroBodyText records in
 * `cut` how much of the first line it dropped, and InWholeText needs that same body and directive
 * to undo the shift. The remaining functions work on bit masks of bracket kinds, telling which
 * imbalances between macro bodies are not made up for by other bodies.
 */
#include "diagnostics/preprocessor/macro_bodies.h"

#include <cstddef>
#include <string>

#include "diagnostics/scan/c_words.h"
#include "diagnostics/preprocessor/macro_brackets.h"
#include "diagnostics/scan/splices.h"

namespace diag {

namespace {

// A '\r' is not a blank here, so the search for a body's start tests for it separately.
bool IsBlankInLine(char c) { return c == ' ' || c == '\t'; }

// Just past "#define NAME" or "#define NAME(params)" from `i`, the '#'. When
// the parameter list lost its ')', `*params_end` is just past its last name.
std::size_t PastHead(const std::string& body, std::size_t i, std::size_t* params_end) {
  const std::size_t n = body.size();
  ++i;  // '#'
  while (i < n && IsBlankInLine(body[i])) ++i;
  while (i < n && IsIdentChar(static_cast<unsigned char>(body[i]))) ++i;  // "define"
  while (i < n && IsBlankInLine(body[i])) ++i;
  while (i < n && IsIdentChar(static_cast<unsigned char>(body[i]))) ++i;  // the name
  // The '(' must touch the name to open parameters: in "#define X (1)" the body is "(1)".
  if (i < n && body[i] == '(') {
    // Parameters: names, commas, blanks and "..."; anything else means the
    // list lost its ')' and the body begins at the '(' (so that it is seen).
    std::size_t j = i + 1;
    while (j < n && (IsIdentChar(static_cast<unsigned char>(body[j])) || IsBlankInLine(body[j]) || body[j] == ',' ||
                     body[j] == '.')) {
      ++j;
    }
    if (j < n && body[j] == ')') {
      i = j + 1;
    } else {
      while (j > i + 1 && IsBlankInLine(body[j - 1])) --j;
      *params_end = j;
    }
  }
  return i;
}

std::uint32_t DirectiveLineStart(const ScanResult& scan, int directive) {
  return scan.lines[static_cast<std::size_t>(scan.directives[static_cast<std::size_t>(directive)].line - 1)].start;
}

}  // namespace

MacroBody MacroBodyText(std::string_view text, const ScanResult& scan, int directive) {
  const Directive& d = scan.directives[static_cast<std::size_t>(directive)];
  const std::uint32_t start = DirectiveLineStart(scan, directive);
  std::string body(text.substr(start, d.end.offset - start));
  const std::size_t hash = body.find('#');
  std::size_t params_end = 0;
  std::size_t head_end = hash == std::string::npos ? 0 : PastHead(body, hash, &params_end);
  while (head_end < body.size() && IsBlankInLine(body[head_end])) ++head_end;
  MacroBody out;
  // Holds only for a lost ')', as `params_end` otherwise stays 0. For "#define F(a, b {" the head
  // ends at 9 and the names at 14, giving offset 5 and column 6 in the body "(a, b {".
  if (params_end > head_end) {
    out.lost_params_close = true;
    out.params_end.offset = static_cast<std::uint32_t>(params_end - head_end);
    out.params_end.column = static_cast<int>(params_end - head_end) + 1;
  }
  out.text = body.substr(head_end);
  out.cut = static_cast<std::uint32_t>(head_end);
  out.end = d.end;
  out.end.offset = d.end.offset - start - out.cut;
  out.end.line = d.end.line - d.line + 1;
  if (out.end.line == 1) out.end.column -= static_cast<int>(out.cut);
  // Overwriting in place keeps the length, so offsets in the body still map back to the file.
  for (std::size_t k = 0; k < out.text.size(); ++k) {
    if (SpliceAt(out.text, k) != 0) out.text[k] = ' ';
  }
  std::size_t line_start = 0;
  for (std::size_t k = 0; k < out.text.size(); ++k) {
    const char c = out.text[k];
    if (c == '\n') {
      ++out.start.line;
      line_start = k + 1;
    } else if (!IsBlankInLine(c) && c != '\r') {
      out.start.offset = static_cast<std::uint32_t>(k);
      out.start.column = static_cast<int>(k - line_start) + 1;
      break;
    }
  }
  return out;
}

Position InWholeText(Position in_body, const MacroBody& body, const ScanResult& scan, int directive) {
  if (in_body.line == 1) in_body.column += static_cast<int>(body.cut);
  in_body.offset += DirectiveLineStart(scan, directive) + body.cut;
  in_body.line += scan.directives[static_cast<std::size_t>(directive)].line - 1;
  return in_body;
}

std::uint8_t UnexcusedMacroKinds(const ScanResult& scan) {
  MacroExcuses excuses;
  for (const MacroImbalance& m : scan.macro_imbalances) excuses.Take(m.opens, m.closes);
  return excuses.Unexcused();
}

std::vector<std::uint8_t> UnexcusedKindsPerBody(const ScanResult& scan) {
  const std::vector<MacroImbalance>& bodies = scan.macro_imbalances;
  std::vector<std::uint8_t> unexcused(bodies.size(), 0);
  MacroExcuses excuses;
  for (std::size_t i = 0; i < bodies.size(); ++i) unexcused[i] = excuses.Take(bodies[i].opens, bodies[i].closes);
  std::uint8_t closed_later = 0;
  // Walks backwards so that `closed_later` holds just the kinds closed by bodies after this one. A
  // body's own closers are added after its openers are tested, so they don't excuse them. If three
  // bodies open, close and open one kind, this pass marks the third but not the first.
  for (std::size_t i = bodies.size(); i-- > 0;) {
    unexcused[i] = static_cast<std::uint8_t>(unexcused[i] | (bodies[i].opens & ~closed_later));
    closed_later = static_cast<std::uint8_t>(closed_later | bodies[i].closes);
  }
  return unexcused;
}

bool IsBracketProblem(const Diagnostic& d) {
  return d.kind == DiagnosticKind::kUnmatchedCloser || d.kind == DiagnosticKind::kWrongCloser ||
         d.kind == DiagnosticKind::kNeverClosed;
}

}  // namespace diag
