#include "diagnostics/compiler_format.h"

#include <sstream>

#include "diagnostics/primary_location.h"

namespace diag {

namespace {

void Line(std::string& out, std::string_view file, const Place& at, const char* severity,
          const std::string& text) {
  out.append(file);
  out += ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ": " + severity + ": ";
  out += text;
  out += '\n';
}

}  // namespace

void WriteCompilerStyle(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                        TextPlaces& places) {
  std::string lines;
  Line(lines, file, places.At(PrimaryLocation(d).offset), "error", MessageText(d, lang, &places));
  for (const Note& note : NotesOf(d, lang)) Line(lines, file, places.At(note.at.offset), "note", note.text);
  out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

std::string FormatCompilerStyle(std::string_view file, std::string_view text,
                                const std::vector<Diagnostic>& diagnostics, Lang lang, ColumnUnit unit) {
  TextPlaces places(text, unit);
  std::ostringstream out;
  for (const Diagnostic& d : diagnostics) WriteCompilerStyle(out, file, d, lang, places);
  return out.str();
}

}  // namespace diag
