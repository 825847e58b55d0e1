/*
 * Converts diagnostics to the protocol's JSON. DiagnosticsJson builds one DiagnosticWriter per
 * text, whose indexes of places then serve each diagnostic and its notes; PublishDiagnostics wraps
 * the finished array in a notification. The writer keeps only views of the text and URI, so both
 * have to stay alive and unchanged while it is used.
 */
#include "lsp/lsp_diagnostics.h"

#include <utility>

#include "diagnostics/primary_location.h"
#include "diagnostics/formats/sarif_rules.h"

namespace lsp {
namespace {

// DiagnosticSeverity.Error in the protocol.
constexpr int kSeverityError = 1;

nlohmann::json PositionJson(const LspPosition& position) {
  return {{"line", position.line}, {"character", position.character}};
}

}  // namespace

std::size_t CharacterBytes(std::string_view text, std::size_t offset) {
  if (offset >= text.size() || text[offset] == '\n' || text[offset] == '\r') return 0;
  std::size_t size = 1;
  // Takes in continuation bytes (10xxxxxx) up to 4 bytes in all, so a long run of stray ones
  // cannot stretch the range. E4 BD A0 gives 3; FF followed by 'z' gives 1.
  while (offset + size < text.size() && size < 4 &&
         (static_cast<unsigned char>(text[offset + size]) & 0xC0) == 0x80) {
    ++size;
  }
  return size;
}

// The places a message names ("... at 8:30 ...") count characters, as
// editors show columns.
DiagnosticWriter::DiagnosticWriter(const DiagnosticContext& context)
    : context_(context),
      places_(context.text, context.encoding),
      message_places_(context.text, diag::ColumnUnit::kCodePoint) {}

nlohmann::json DiagnosticWriter::Range(std::size_t begin, std::size_t end) const {
  return {{"start", PositionJson(places_.At(begin))}, {"end", PositionJson(places_.At(end))}};
}

nlohmann::json DiagnosticWriter::RangeAt(std::size_t offset) const {
  return Range(offset, offset + CharacterBytes(context_.text, offset));
}

// Two column counts meet here: ranges use the client's encoding, places inside the message use
// code points. After a character beyond U+FFFF, a UTF-16 range is one unit ahead of the message's
// count.
nlohmann::json DiagnosticWriter::Diagnostic(const diag::Diagnostic& d) {
  nlohmann::json related = nlohmann::json::array();
  for (const diag::Note& note : diag::NotesOf(d, context_.lang)) {
    related.push_back({{"location", {{"uri", context_.uri}, {"range", RangeAt(note.at.offset)}}},
                       {"message", note.text}});
  }
  nlohmann::json item = {
      {"range", RangeAt(diag::PrimaryLocation(d).offset)},
      {"severity", kSeverityError},
      {"source", "kestrine"},
      {"code", diag::SarifRules()[diag::SarifRuleIndex(d.kind)].id},
      {"message", diag::MessageText(d, context_.lang, &message_places_)},
  };
  // The optional member is left out, not sent as an empty array, when there are no notes.
  if (!related.empty()) item["relatedInformation"] = std::move(related);
  return item;
}

nlohmann::json DiagnosticsJson(const std::vector<diag::Diagnostic>& diagnostics, const DiagnosticContext& context) {
  nlohmann::json out = nlohmann::json::array();
  // Skips the scan of the text that building a writer costs. The empty array still matters:
  // publishing it clears what the client showed before.
  if (diagnostics.empty()) return out;
  DiagnosticWriter writer(context);
  for (const diag::Diagnostic& d : diagnostics) out.push_back(writer.Diagnostic(d));
  return out;
}

nlohmann::json PublishDiagnostics(std::string_view uri, std::int64_t version, nlohmann::json diagnostics) {
  return {{"jsonrpc", "2.0"},
          {"method", "textDocument/publishDiagnostics"},
          {"params", {{"uri", uri}, {"version", version}, {"diagnostics", std::move(diagnostics)}}}};
}

}  // namespace lsp
