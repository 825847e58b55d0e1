/*
 * Renders each diagnostic as an error line followed by its note lines, optionally with colours and
 * source snippets. Offsets are turned into line and column through one TextPlaces, which the
 * lines, the messages and the snippets share, so their columns agree in unit. Each diagnostic is
 * gathered in a string and then written to the stream in one call.
 */
#include "diagnostics/formats/compiler_format.h"

#include <optional>
#include <sstream>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/formats/source_snippet.h"

namespace diag {

namespace {

// gcc's default GCC_COLORS, each as gcc writes it (SGR, then erase to the
// end of the line so a coloured background does not run on).
const char kLocus[] = "\33[01m\33[K";
const char kErrorColor[] = "\33[01;31m\33[K";
const char kNoteColor[] = "\33[01;36m\33[K";
const char kInsertColor[] = "\33[32m\33[K";
const char kRemoveColor[] = "\33[31m\33[K";
const char kReset[] = "\33[m\33[K";

// Appends one line. Every coloured part is closed with kReset, so the message itself is printed in
// the terminal's default style.
void Line(std::string& out, std::string_view file, const Place& at, bool error, const std::string& text,
          bool color) {
  const std::string locus = std::string(file) + ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ':';
  const char* const severity = error ? "error:" : "note:";
  if (color) {
    out += kLocus + locus + kReset + ' ' + (error ? kErrorColor : kNoteColor) + severity + kReset + ' ';
  } else {
    out += locus + ' ' + severity + ' ';
  }
  out += text;
  out += '\n';
}

// The first colour is that of the severity word, which ties a snippet to the line it stands under.
SnippetColors ColorsOf(bool error, bool color) {
  if (!color) return {};
  return {error ? kErrorColor : kNoteColor, kInsertColor, kRemoveColor, kReset};
}

}  // namespace

void WriteCompilerStyle(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                        std::string_view text, TextPlaces& places, const TerminalStyle& style) {
  std::string lines;
  // This can differ from d.at: for a '{' never closed it may be the place of the missing '}', and
  // the message then names where the '{' is.
  const std::size_t primary = PrimaryLocation(d).offset;
  Line(lines, file, places.At(primary), true, MessageText(d, lang, &places), style.color);
  if (style.source) {
    const std::optional<FixIt> fix = FixItFor(d, text);
    // The pointer refers into the local optional, which lives until the end of this block; null
    // means there is no fix to draw. Notes below pass null, so a fix is shown once, under the
    // error.
    lines += SourceSnippet(text, places, primary, fix ? &*fix : nullptr, ColorsOf(true, style.color));
  }
  for (const Note& note : NotesOf(d, lang)) {
    Line(lines, file, places.At(note.at.offset), false, note.text, style.color);
    if (style.source) lines += SourceSnippet(text, places, note.at.offset, nullptr, ColorsOf(false, style.color));
  }
  out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

// Places are built once for the whole text and reused for all its diagnostics. No diagnostics give
// an empty string.
std::string FormatCompilerStyle(std::string_view file, std::string_view text,
                                const std::vector<Diagnostic>& diagnostics, Lang lang, ColumnUnit unit,
                                const TerminalStyle& style) {
  TextPlaces places(text, unit);
  std::ostringstream out;
  for (const Diagnostic& d : diagnostics) WriteCompilerStyle(out, file, d, lang, text, places, style);
  return out.str();
}

// The colon is inside the coloured part, as it is in a locus.
std::string ProgramLine(const std::string& program, const std::string& text, bool color) {
  if (!color) return program + ": " + text + "\n";
  return std::string(kLocus) + program + ":" + kReset + " " + text + "\n";
}

}  // namespace diag
