#include "diagnostics/sarif_format.h"

#include <array>
#include <cstddef>
#include <cstdio>

#include "diagnostics/c_scanner.h"

namespace diag {

namespace {

struct Rule {
  DiagnosticKind kind;
  const char* id;
  const char* description;
};

constexpr std::array<Rule, 7> kRules = {{
    {DiagnosticKind::kUnmatchedCloser, "unmatched-closer", "A closing bracket has no opening bracket."},
    {DiagnosticKind::kWrongCloser, "wrong-closer", "A closing bracket does not fit the open bracket."},
    {DiagnosticKind::kNeverClosed, "never-closed", "An opening bracket is never closed."},
    {DiagnosticKind::kUnterminatedComment, "unterminated-comment", "A /* comment has no */."},
    {DiagnosticKind::kUnterminatedString, "unterminated-string", "A string literal has no closing quote."},
    {DiagnosticKind::kUnterminatedChar, "unterminated-char", "A character literal has no closing quote."},
    {DiagnosticKind::kStrayCommentEnd, "stray-comment-end", "A */ stands outside any comment."},
}};

std::size_t RuleIndex(DiagnosticKind kind) {
  for (std::size_t i = 0; i < kRules.size(); ++i) {
    if (kRules[i].kind == kind) return i;
  }
  return 0;
}

// The 1-based column in characters of the byte column `at.column`.
int CharColumn(std::string_view text, const Position& at, bool gbk) {
  const std::size_t end = at.offset;
  const std::size_t start = end + 1 - static_cast<std::size_t>(at.column);
  if (end > text.size() || start > end) return at.column;
  int column = 1;
  for (std::size_t i = start; i < end; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (gbk) {
      if (c >= 0x81 && c <= 0xFE && i + 1 < end) ++i;
      ++column;
    } else if ((c & 0xC0) != 0x80) {
      ++column;
    }
  }
  return column;
}

class SarifWriter {
 public:
  explicit SarifWriter(Lang lang) : lang_(lang) {}

  std::string Write(const std::vector<FileDiagnostics>& files, std::string_view version) {
    out_ += R"({
  "$schema": "https://json.schemastore.org/sarif-2.1.0.json",
  "version": "2.1.0",
  "runs": [
    {
      "tool": {
        "driver": {
          "name": "kestrine-check",
          "version": )";
    out_ += JsonString(version) + ",\n";
    out_ += R"(          "rules": [)";
    for (std::size_t i = 0; i < kRules.size(); ++i) {
      out_ += i == 0 ? "\n" : ",\n";
      out_ += R"(            {"id": )" + JsonString(kRules[i].id) + R"(, "shortDescription": {"text": )" +
              JsonString(kRules[i].description) + "}}";
    }
    out_ += "\n          ]\n        }\n      },\n";
    out_ += R"(      "columnKind": "unicodeCodePoints",
      "results": [)";
    bool first = true;
    for (const FileDiagnostics& file : files) {
      const bool gbk = !IsValidUtf8(file.text);
      for (const Diagnostic& d : file.diagnostics) {
        out_ += first ? "\n" : ",\n";
        first = false;
        Result(file, gbk, d);
      }
    }
    out_ += first ? "]\n" : "\n      ]\n";
    out_ += "    }\n  ]\n}\n";
    return std::move(out_);
  }

 private:
  std::string Location(const FileDiagnostics& file, bool gbk, const Position& at) const {
    return R"({"physicalLocation": {"artifactLocation": {"uri": )" + JsonString(PathToUri(file.path)) +
           R"(}, "region": {"startLine": )" + std::to_string(at.line) + R"(, "startColumn": )" +
           std::to_string(CharColumn(file.text, at, gbk)) + R"(, "byteOffset": )" + std::to_string(at.offset) +
           "}}}";
  }

  void Result(const FileDiagnostics& file, bool gbk, const Diagnostic& d) {
    const std::size_t rule = RuleIndex(d.kind);
    out_ += "        {\n";
    out_ += R"(          "ruleId": )" + JsonString(kRules[rule].id) + ",\n";
    out_ += R"(          "ruleIndex": )" + std::to_string(rule) + ",\n";
    out_ += R"(          "level": "error",)" "\n";
    out_ += R"(          "message": {"text": )" + JsonString(MessageText(d, lang_)) + "},\n";
    out_ += R"(          "locations": [)" + Location(file, gbk, d.at) + "]";
    const std::vector<Note> notes = NotesOf(d, lang_);
    if (!notes.empty()) {
      out_ += ",\n" R"(          "relatedLocations": [)";
      for (std::size_t i = 0; i < notes.size(); ++i) {
        std::string location = Location(file, gbk, notes[i].at);
        location.pop_back();  // reopen the object to add its id and message
        out_ += (i == 0 ? "\n            " : ",\n            ") + location + R"(, "id": )" +
                std::to_string(i + 1) + R"(, "message": {"text": )" + JsonString(notes[i].text) + "}}";
      }
      out_ += "\n          ]";
    }
    if (d.confidence != Confidence::kNone) {
      out_ += ",\n" R"(          "properties": {"confidence": )" +
              JsonString(ConfidenceWord(d.confidence, Lang::kEnglish)) + "}";
    }
    out_ += "\n        }";
  }

  Lang lang_;
  std::string out_;
};

bool IsUriSafe(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

}  // namespace

std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

std::string PathToUri(std::string_view path) {
  std::string slashed(path);
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  std::string out;
  std::size_t from = 0;
  const bool drive = slashed.size() >= 2 && slashed[1] == ':' &&
                     ((slashed[0] >= 'a' && slashed[0] <= 'z') || (slashed[0] >= 'A' && slashed[0] <= 'Z'));
  if (drive) {
    out = "file:///" + slashed.substr(0, 2);
    from = 2;
  } else if (!slashed.empty() && slashed[0] == '/') {
    out = "file://";
  }
  for (std::size_t i = from; i < slashed.size(); ++i) {
    const auto c = static_cast<unsigned char>(slashed[i]);
    // A ':' in a relative name would read as a URI scheme.
    if (IsUriSafe(c) && c != ':') {
      out += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

std::string FormatSarif(const std::vector<FileDiagnostics>& files, Lang lang,
                        std::string_view tool_version) {
  return SarifWriter(lang).Write(files, tool_version);
}

}  // namespace diag
