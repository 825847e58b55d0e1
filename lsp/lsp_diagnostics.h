// The diagnostics of a document as the protocol's Diagnostic objects, and
// the publishDiagnostics notification that carries them.
//
// Each diagnostic is an error from source "kestrine" whose code is the id of
// its rule in the SARIF log (sarif_rules.h), placed at its primary location
// (primary_location.h: the place of the fix when the indentation placed the
// missing bracket), with the message in the client's language and the notes
// (the bracket that lost its partner, the guess) as related information.
// A range covers the character at its place, and is empty at a line's end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"
#include "lsp/lsp_positions.h"

namespace lsp {

// What the conversion needs to know of the document and the client.
struct DiagnosticContext {
  std::string_view uri;
  std::string_view text;
  diag::Lang lang = diag::Lang::kEnglish;
  PositionEncoding encoding = PositionEncoding::kUtf16;
};

// The bytes of the character at `offset` of `text`: 0 at a line's end or
// the text's end.
std::size_t CharacterBytes(std::string_view text, std::size_t offset);

// Writes ranges and diagnostics of one text (which must outlive it).
class DiagnosticWriter {
 public:
  explicit DiagnosticWriter(const DiagnosticContext& context);

  // The Range of the bytes [begin, end), and of the character at `offset`.
  nlohmann::json Range(std::size_t begin, std::size_t end) const;
  nlohmann::json RangeAt(std::size_t offset) const;
  // The Diagnostic object of `d`.
  nlohmann::json Diagnostic(const diag::Diagnostic& d);

 private:
  DiagnosticContext context_;
  LspPlaces places_;
  diag::TextPlaces message_places_;
};

// The Diagnostic objects of `diagnostics`, found in `context.text`.
nlohmann::json DiagnosticsJson(const std::vector<diag::Diagnostic>& diagnostics, const DiagnosticContext& context);

// The textDocument/publishDiagnostics notification for one document version.
nlohmann::json PublishDiagnostics(std::string_view uri, std::int64_t version, nlohmann::json diagnostics);

}  // namespace lsp
