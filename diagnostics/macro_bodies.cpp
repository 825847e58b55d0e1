/*
 * Lets a "#define" body be read as ordinary code without moving a byte. MacroBodyText copies the
 * directive's lines and overwrites the head and the splices with spaces, so InWholeText can carry
 * a place back by adding where the directive starts. MacroBodiesAreAProblem tells beforehand
 * whether the bodies need reading at all, and IsBraceProblem picks the findings to keep.
 */
#include "diagnostics/macro_bodies.h"

#include <cstddef>
#include <string>

#include "diagnostics/c_words.h"
#include "diagnostics/macro_braces.h"
#include "diagnostics/splices.h"

namespace diag {

namespace {

bool IsBlankInLine(char c) { return c == ' ' || c == '\t'; }

// Just past "#define NAME" or "#define NAME(params)" from `i`, the '#'.
std::size_t PastHead(const std::string& body, std::size_t i) {
  const std::size_t n = body.size();
  ++i;  // '#'
  while (i < n && IsBlankInLine(body[i])) ++i;
  while (i < n && IsIdentChar(static_cast<unsigned char>(body[i]))) ++i;  // "define"
  while (i < n && IsBlankInLine(body[i])) ++i;
  while (i < n && IsIdentChar(static_cast<unsigned char>(body[i]))) ++i;  // the name
  // Parameters follow the name with no blank between: in "#define F (x)" the "(x)" is already body
  // and stays.
  if (i < n && body[i] == '(') {
    while (i < n && body[i] != ')' && body[i] != '\n') ++i;
    if (i < n && body[i] == ')') ++i;
  }
  return i;
}

std::uint32_t DirectiveLineStart(const ScanResult& scan, int directive) {
  return scan.lines[static_cast<std::size_t>(scan.directives[static_cast<std::size_t>(directive)].line - 1)].start;
}

}  // namespace

std::string MacroBodyText(std::string_view text, const ScanResult& scan, int directive) {
  const Directive& d = scan.directives[static_cast<std::size_t>(directive)];
  const std::uint32_t start = DirectiveLineStart(scan, directive);
  std::string body(text.substr(start, d.end.offset - start));
  std::size_t i = 0;
  while (i < body.size() && IsBlankInLine(body[i])) ++i;
  const std::size_t head_end = PastHead(body, i);
  for (std::size_t k = i; k < head_end; ++k) {
    if (body[k] != '\n' && body[k] != '\r') body[k] = ' ';
  }
  for (std::size_t k = 0; k < body.size(); ++k) {
    if (SpliceAt(body, k) != 0) body[k] = ' ';
  }
  return body;
}

Position InWholeText(Position in_body, const ScanResult& scan, int directive) {
  in_body.offset += DirectiveLineStart(scan, directive);
  in_body.line += scan.directives[static_cast<std::size_t>(directive)].line - 1;
  return in_body;
}

bool MacroBodiesAreAProblem(const ScanResult& scan) {
  bool opens = false;
  bool closes = false;
  // Gathered over the whole text, so a '{' left open in one body and a '}' in another, however far
  // apart, make a pair.
  for (const MacroImbalance& m : scan.macro_imbalances) {
    opens = opens || m.opens;
    closes = closes || m.closes;
  }
  return MacroBracesAreAProblem(opens, closes);
}

bool IsBraceProblem(const Diagnostic& d) {
  const bool bracket_kind = d.kind == DiagnosticKind::kUnmatchedCloser || d.kind == DiagnosticKind::kWrongCloser ||
                            d.kind == DiagnosticKind::kNeverClosed;
  return bracket_kind && (d.bracket == '{' || d.bracket == '}');
}

}  // namespace diag
