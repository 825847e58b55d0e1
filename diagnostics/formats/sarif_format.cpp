/*
 * Streams a SARIF log as hand-built JSON text. Begin writes the head up to the open results array,
 * BeginFile sets the text, artifact object and column lookup that the following AddResult calls
 * read, and Finish closes the array and the enclosing objects. The calls must come in that order,
 * with BeginFile once per input before its results; a run without results may go straight from
 * Begin to Finish. One first-result flag spans the whole run and decides commas and the closing
 * layout, while the fingerprint counts restart with each file.
 */
#include "diagnostics/formats/sarif_format.h"

#include <cstdio>
#include <sstream>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/formats/json_text.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/formats/sarif_rules.h"

namespace diag {

namespace {

// Serves both as the key in originalUriBaseIds and as the uriBaseId of relative paths; the two
// must match for a reader to resolve them.
constexpr char kSourceRoot[] = "%SRCROOT%";
// How far the fingerprint looks to either side of a result, within its line.
constexpr std::size_t kFingerprintReach = 120;

std::string ArtifactLocation(std::string_view path) {
  const ArtifactUri uri = PathToUri(path);
  std::string out = R"({"uri": )" + JsonString(uri.uri);
  if (uri.relative) out += R"(, "uriBaseId": )" + JsonString(kSourceRoot);
  return out + "}";
}

std::string Message(const std::string& text) { return R"({"text": )" + JsonString(text) + "}"; }

void WriteRules(std::ostream& out) {
  out << R"(          "rules": [)";
  // The array keeps the order of SarifRules(), because each result's ruleIndex is a position in
  // it.
  for (std::size_t i = 0; i < SarifRuleCount(); ++i) {
    const SarifRule& r = SarifRules()[i];
    out << (i == 0 ? "\n" : ",\n") << R"(            {"id": )" << JsonString(r.id) << R"(, "name": )"
        << JsonString(r.name) << ",\n"
        << R"(             "shortDescription": )" << Message(r.short_text) << ",\n"
        << R"(             "fullDescription": )" << Message(r.full_text) << ",\n"
        << R"(             "help": {"text": )" << JsonString(r.help) << R"(, "markdown": )" << JsonString(r.help)
        << "},\n"
        << R"(             "defaultConfiguration": {"level": "error"}})";
  }
  out << "\n          ]\n";
}

}  // namespace

// The stream is held by reference and must outlive the log; version and root are copied, so the
// caller's views may end after construction.
SarifLog::SarifLog(std::ostream& out, Lang lang, std::string_view tool_version, std::string_view source_root_uri)
    : out_(out), lang_(lang), tool_version_(tool_version), source_root_uri_(source_root_uri) {}

void SarifLog::Begin() {
  out_ << R"({
  "$schema": "https://json.schemastore.org/sarif-2.1.0.json",
  "version": "2.1.0",
  "runs": [
    {
      "tool": {
        "driver": {
          "name": "kestrine-check",
          "version": )"
       << JsonString(tool_version_) << ",\n";
  WriteRules(out_);
  out_ << "        }\n      },\n"
       << R"(      "originalUriBaseIds": {")" << kSourceRoot << R"(": {"uri": )" << JsonString(source_root_uri_)
       << "}},\n"
       << R"(      "columnKind": "unicodeCodePoints",)" "\n"
       << R"(      "results": [)";
}

void SarifLog::BeginFile(std::string_view path, std::string_view text) {
  text_ = text;
  artifact_ = ArtifactLocation(path);
  // The unit must agree with the columnKind that Begin declares, since the log's columns come from
  // this object.
  places_ = std::make_unique<TextPlaces>(text, ColumnUnit::kCodePoint);
  // Occurrence numbers are per file, so results in one file do not shift the fingerprints of
  // another.
  fingerprint_counts_.clear();
}

// The region of the bytes [begin, end), empty for an insertion.
std::string SarifLog::Region(std::size_t begin, std::size_t end) {
  const Place from = places_->At(begin);
  const Place to = places_->At(end);
  // For an insertion begin equals end, which gives equal start and end places and a byteLength of
  // 0.
  return R"({"startLine": )" + std::to_string(from.line) + R"(, "startColumn": )" + std::to_string(from.column) +
         R"(, "endLine": )" + std::to_string(to.line) + R"(, "endColumn": )" + std::to_string(to.column) +
         R"(, "byteOffset": )" + std::to_string(begin) + R"(, "byteLength": )" + std::to_string(end - begin) + "}";
}

// The result's "fixes": the one edit of fix_its.h, when there is one.
std::string SarifLog::Fixes(const Diagnostic& d) {
  const std::optional<FixIt> fix = FixItFor(d, text_);
  if (!fix) return "";
  return ",\n" R"(          "fixes": [{"description": )" + Message(FixItTitle(*fix, lang_)) +
         R"(, "artifactChanges": [{"artifactLocation": )" + artifact_ + R"(, "replacements": [{"deletedRegion": )" +
         Region(fix->begin, fix->end) + R"(, "insertedContent": {"text": )" + JsonString(fix->text) + "}}]}]}]";
}

// Marks one column at a point: an offset at column 10 gives startColumn 10 and endColumn 11. The
// location's own closing brace must stay the last character, because AddResult removes it to add
// more properties.
std::string SarifLog::Location(const Position& at) {
  const Place place = places_->At(at.offset);
  return R"({"physicalLocation": {"artifactLocation": )" + artifact_ + R"(, "region": {"startLine": )" +
         std::to_string(place.line) + R"(, "startColumn": )" + std::to_string(place.column) +
         R"(, "endLine": )" + std::to_string(place.line) + R"(, "endColumn": )" +
         std::to_string(place.column + 1) + R"(, "byteOffset": )" + std::to_string(at.offset) + "}}}";
}

// The rule and the code around the result on its line (blanks left out),
// hashed (FNV-1a), then which occurrence of that hash in the file it is: it
// stays the same when lines are added or removed elsewhere.
std::string SarifLog::Fingerprint(const Diagnostic& d, const Position& at) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto mix = [&hash](unsigned char c) {
    hash ^= c;
    hash *= 1099511628211ULL;
  };
  for (const char* p = SarifRules()[SarifRuleIndex(d.kind)].id; *p != '\0'; ++p) mix(static_cast<unsigned char>(*p));
  // A zero byte keeps the rule id apart from the code, so the two cannot run together.
  mix(0);
  const std::size_t offset = std::min<std::size_t>(at.offset, text_.size());
  std::size_t from = offset;
  while (from > 0 && offset - from < kFingerprintReach && text_[from - 1] != '\n') --from;
  // Stops at the line end or 120 bytes past the offset. With blanks skipped, a short line keeps
  // its hash when only its spacing changes: "f(x;" and "  f( x;" hash alike.
  for (std::size_t i = from; i < text_.size() && i <= offset + kFingerprintReach && text_[i] != '\n'; ++i) {
    const char c = text_[i];
    if (c != ' ' && c != '\t' && c != '\r') mix(static_cast<unsigned char>(c));
  }
  // A new hash starts from 0, so its first result gets 1 and an identical line under the same rule
  // gets 2.
  const std::size_t occurrence = ++fingerprint_counts_[hash];
  // 16 hex digits, a colon, up to 20 digits for a 64-bit count and the terminator need 38 bytes.
  char buf[40];
  std::snprintf(buf, sizeof buf, "%016llx:%zu", static_cast<unsigned long long>(hash), occurrence);
  return buf;
}

void SarifLog::AddResult(const Diagnostic& d) {
  const std::size_t rule = SarifRuleIndex(d.kind);
  const Position& primary = PrimaryLocation(d);
  const std::vector<Note> notes = NotesOf(d, lang_);
  std::string message = SarifPlainText(MessageText(d, lang_, places_.get()));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The link targets are the ids given to relatedLocations below, both i + 1: two notes a and b
    // add " — [a](1); [b](2)".
    message += (i == 0 ? " — [" : "; [") + SarifPlainText(notes[i].text) + "](" + std::to_string(i + 1) + ")";
  }
  std::string r = first_result_ ? "\n" : ",\n";
  first_result_ = false;
  r += "        {\n";
  r += R"(          "ruleId": )" + JsonString(SarifRules()[rule].id) + ",\n";
  r += R"(          "ruleIndex": )" + std::to_string(rule) + ",\n";
  r += R"(          "level": "error",)" "\n";
  r += R"(          "message": )" + Message(message) + ",\n";
  r += R"(          "locations": [)" + Location(primary) + "],\n";
  r += R"(          "partialFingerprints": {"kestrineCodeHash/v1": )" + JsonString(Fingerprint(d, primary)) + "}";
  if (!notes.empty()) {
    r += ",\n" R"(          "relatedLocations": [)";
    for (std::size_t i = 0; i < notes.size(); ++i) {
      std::string location = Location(notes[i].at);
      location.pop_back();  // reopen the object to add its id and message
      r += (i == 0 ? "\n            " : ",\n            ") + location + R"(, "id": )" + std::to_string(i + 1) +
           R"(, "message": )" + Message(SarifPlainText(notes[i].text)) + "}";
    }
    r += "\n          ]";
  }
  r += Fixes(d);
  if (d.confidence != Confidence::kNone) {
    // The word is English whatever lang_ is, so the property's value does not vary with the
    // message language.
    r += ",\n" R"(          "properties": {"confidence": )" + JsonString(ConfidenceWord(d.confidence, Lang::kEnglish)) +
         "}";
  }
  r += "\n        }";
  out_.write(r.data(), static_cast<std::streamsize>(r.size()));
}

void SarifLog::Finish(const std::vector<SarifNotification>& notifications, bool successful) {
  // With no result the array closes on the line that opened it, otherwise on a line of its own.
  out_ << (first_result_ ? "],\n" : "\n      ],\n");
  out_ << R"(      "invocations": [)" "\n"
       << R"(        {"executionSuccessful": )" << (successful ? "true" : "false");
  if (!notifications.empty()) {
    out_ << ",\n" R"(         "toolExecutionNotifications": [)";
    for (std::size_t i = 0; i < notifications.size(); ++i) {
      const SarifNotification& n = notifications[i];
      out_ << (i == 0 ? "\n" : ",\n") << R"(           {"level": )" << (n.error ? "\"error\"" : "\"warning\"")
           << R"(, "message": )" << Message(SarifPlainText(n.message));
      if (!n.path.empty()) {
        out_ << R"(, "locations": [{"physicalLocation": {"artifactLocation": )" << ArtifactLocation(n.path)
             << "}}]";
      }
      out_ << "}";
    }
    out_ << "\n         ]";
  }
  // Closes in turn the invocation, the invocations array, the run, the runs array and the log
  // object, the last three opened in Begin.
  out_ << "}\n      ]\n    }\n  ]\n}\n";
}

std::string FormatSarif(std::string_view path, std::string_view text, const std::vector<Diagnostic>& diagnostics,
                        Lang lang, std::string_view tool_version, std::string_view source_root_uri) {
  std::ostringstream out;
  SarifLog log(out, lang, tool_version, source_root_uri);
  log.Begin();
  log.BeginFile(path, text);
  for (const Diagnostic& d : diagnostics) log.AddResult(d);
  log.Finish({}, true);
  return out.str();
}

}  // namespace diag
