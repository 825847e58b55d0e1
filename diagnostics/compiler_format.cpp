#include "diagnostics/compiler_format.h"

namespace diag {

namespace {

void Line(std::string& out, std::string_view file, const Position& at, const char* severity,
          const std::string& text) {
  out.append(file);
  out += ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ": " + severity + ": ";
  out += text;
  out += '\n';
}

}  // namespace

std::string FormatCompilerStyle(std::string_view file, const std::vector<Diagnostic>& diagnostics,
                                Lang lang) {
  std::string out;
  for (const Diagnostic& d : diagnostics) {
    Line(out, file, d.at, "error", MessageText(d, lang));
    for (const Note& note : NotesOf(d, lang)) Line(out, file, note.at, "note", note.text);
  }
  return out;
}

}  // namespace diag
