/*
 * Writes each diagnostic as one error command and each of its notes as a notice command, all on
 * lines of their own. File names and titles pass through the property escaping and texts through
 * the message escaping before they are joined with the command's own delimiters, which must stay
 * unescaped.
 */
#include "diagnostics/formats/github_format.h"

#include "diagnostics/primary_location.h"

namespace diag {

namespace {

// One pass over the input, so the '%' of an escape just written is not escaped again: "%\n"
// becomes "%25%0A". With `property` false, ':' and ',' are kept, since they delimit nothing inside
// a message.
std::string Escaped(std::string_view text, bool property) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '%') {
      out += "%25";
    } else if (c == '\r') {
      out += "%0D";
    } else if (c == '\n') {
      out += "%0A";
    } else if (property && c == ':') {
      out += "%3A";
    } else if (property && c == ',') {
      out += "%2C";
    } else {
      out += c;
    }
  }
  return out;
}

// The marked range is one column wide, from the bracket's column to the next.
void Command(std::string& out, const char* command, std::string_view file, const Place& at, const char* title,
             const std::string& text) {
  out += "::";
  out += command;
  out += " file=" + GithubProperty(file) + ",line=" + std::to_string(at.line) + ",col=" + std::to_string(at.column) +
         ",endColumn=" + std::to_string(at.column + 1) + ",title=" + GithubProperty(title) + "::" +
         GithubMessage(text) + "\n";
}

}  // namespace

// Without a line or column the annotation belongs to the file as a whole.
std::string GithubFileCommand(const char* command, std::string_view file, std::string_view text) {
  return std::string("::") + command + " file=" + GithubProperty(file) + ",title=kestrine-check::" +
         GithubMessage(text) + "\n";
}

std::string GithubMessage(std::string_view text) { return Escaped(text, false); }
std::string GithubProperty(std::string_view text) { return Escaped(text, true); }

void WriteGithubAnnotations(std::ostream& out, std::string_view file, const Diagnostic& d, Lang lang,
                            TextPlaces& places) {
  std::string lines;
  // The places also go to the message text, so positions named in it use the same column unit as
  // col.
  Command(lines, "error", file, places.At(PrimaryLocation(d).offset), "kestrine-check", MessageText(d, lang, &places));
  for (const Note& note : NotesOf(d, lang)) {
    Command(lines, "notice", file, places.At(note.at.offset), "kestrine-check note", note.text);
  }
  out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
}

}  // namespace diag
