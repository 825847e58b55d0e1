/*
 * Streams a JSON log piece by piece: the outer frame is written by hand as text, while each
 * problem is built as a JSON value and then laid out at its depth. The calls must run Begin, then
 * for each file either BeginFile, AddProblem for each problem and EndFile, or OtherFile alone, and
 * at last Finish. Two flags remember whether the file list and the current problem list are still
 * empty, which decides the commas and the closing brackets.
 */
#include "diagnostics/formats/json_format.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"
#include "diagnostics/formats/sarif_rules.h"

namespace diag {
namespace {

using Json = nlohmann::ordered_json;

// `value` laid out with a 2-space indent, every line after the first
// indented by `indent` more.
std::string Dumped(const Json& value, std::string_view indent) {
  // With the `replace` handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
  // would throw on them. Line breaks inside strings are dumped as "\n" escapes, so each real
  // newline seen below is layout and can be indented without changing a value.
  const std::string text = value.dump(2, ' ', false, Json::error_handler_t::replace);
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '\n') out.append(indent);
  }
  return out;
}

// A quoted and escaped JSON string, for the values put into the hand-written frame.
std::string String(std::string_view s) { return Dumped(Json(std::string(s)), ""); }

}  // namespace

JsonLog::JsonLog(std::ostream& out, Lang lang, ColumnUnit unit, std::string_view tool_version)
    : out_(out), lang_(lang), unit_(unit), tool_version_(tool_version) {}

void JsonLog::Begin() {
  out_ << "{\n  \"tool\": {\"name\": \"kestrine-check\", \"version\": " << String(tool_version_)
       << "},\n  \"files\": [";
}

// Puts the comma in front of an element instead of behind it, so the last one needs no special
// case. `first` is the caller's flag and is cleared here.
void JsonLog::Separate(bool& first, const char* indent) {
  out_ << (first ? "\n" : ",\n") << indent;
  first = false;
}

void JsonLog::BeginFile(std::string_view path, std::string_view text) {
  text_ = text;
  // AddProblem reads these places, so it must not be called before a BeginFile; each file gets its
  // own, as offsets mean nothing in another text.
  places_ = std::make_unique<TextPlaces>(text, unit_);
  Separate(first_file_, "    ");
  out_ << "{\n      \"path\": " << String(path) << ",\n      \"status\": \"checked\",\n      \"problems\": [";
  // Reset for each file, whereas first_file_ runs through the whole log.
  first_problem_ = true;
}

void JsonLog::AddProblem(const Diagnostic& d) {
  const auto location = [this](std::size_t offset) {
    const Place place = places_->At(offset);
    // The column depends on the chosen unit; the offset is passed on unchanged and does not.
    return Json{{"line", place.line}, {"column", place.column}, {"offset", offset}};
  };
  Json problem;
  problem["rule"] = SarifRules()[SarifRuleIndex(d.kind)].id;
  problem["severity"] = "error";
  problem["message"] = MessageText(d, lang_, places_.get());
  problem["location"] = location(PrimaryLocation(d).offset);
  // Starting from an explicit array makes an empty list print as "[]"; a default Json value would
  // print as "null". The same holds for the fixes.
  Json related = Json::array();
  for (const Note& note : NotesOf(d, lang_)) related.push_back({{"message", note.text}, {"location", location(note.at.offset)}});
  problem["related"] = std::move(related);
  // The key is left out when there is no guess. Its word is English whatever the log's language,
  // so programs can compare it, unlike the message and the fix title.
  if (d.confidence != Confidence::kNone) problem["confidence"] = ConfidenceWord(d.confidence, Lang::kEnglish);
  Json fixes = Json::array();
  if (const std::optional<FixIt> fix = FixItFor(d, text_)) {
    fixes.push_back({{"title", FixItTitle(*fix, lang_)},
                     {"kind", fix->removes ? "remove" : "insert"},
                     {"begin", location(fix->begin)},
                     {"end", location(fix->end)},
                     {"text", fix->text}});
  }
  problem["fixes"] = std::move(fixes);
  Separate(first_problem_, "        ");
  out_ << Dumped(problem, "        ");
}

void JsonLog::EndFile(std::size_t omitted) {
  // An empty list closes right behind its '[' as "[]"; otherwise the bracket goes on a line of its
  // own below the last problem.
  out_ << (first_problem_ ? "]" : "\n      ]") << ",\n      \"omitted\": " << omitted << "\n    }";
}

// Writes a complete entry, with a message in place of the problem list, so no EndFile may follow
// it.
void JsonLog::OtherFile(std::string_view path, std::string_view status, std::string_view message) {
  Separate(first_file_, "    ");
  out_ << "{\n      \"path\": " << String(path) << ",\n      \"status\": " << String(status)
       << ",\n      \"message\": " << String(message) << "\n    }";
}

void JsonLog::Finish(std::size_t omitted, bool successful) {
  // first_file_ is still true when no file was added, and the list then closes as "[]".
  out_ << (first_file_ ? "],\n" : "\n  ],\n") << "  \"omitted\": " << omitted
       << ",\n  \"successful\": " << (successful ? "true" : "false") << "\n}\n";
}

// A log of a single file, with nothing omitted and marked successful even when there are problems
// in it.
std::string FormatJson(std::string_view path, std::string_view text, const std::vector<Diagnostic>& diagnostics,
                       Lang lang, ColumnUnit unit, std::string_view tool_version) {
  std::ostringstream out;
  JsonLog log(out, lang, unit, tool_version);
  log.Begin();
  log.BeginFile(path, text);
  for (const Diagnostic& d : diagnostics) log.AddProblem(d);
  log.EndFile(0);
  log.Finish(0, true);
  return out.str();
}

}  // namespace diag
