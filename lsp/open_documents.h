// The documents the client has open: their current text (unsaved edits
// included), their version, and what the diagnostics found in that text.
//
// Changes are applied as the client sends them: a whole new text, or a range
// (in the agreed position encoding) replaced by new text. A range change
// moves the text after the range once and copies nothing else of the
// document.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "lsp/lsp_positions.h"

namespace lsp {

struct OpenDocument {
  std::string text;
  std::int64_t version = 0;
  // The diagnostics of `text`, valid while `diagnosed` (at most kMaxDiagnostics).
  bool diagnosed = false;
  std::vector<diag::Diagnostic> diagnostics;
  // Changed since its diagnostics were last published.
  bool needs_publishing = true;
};

// How many diagnostics of one document are published: a text broken
// everywhere stays cheap to show.
constexpr std::size_t kMaxDiagnostics = 100;

// The diagnostics of `doc`'s text, found once per text.
const std::vector<diag::Diagnostic>& DiagnosticsOf(OpenDocument& doc);

// A range of a document, in positions.
struct LspRange {
  LspPosition start;
  LspPosition end;
};

// Replaces `range` of `text` by `new_text` (an end before the start is taken
// as the start).
void ApplyRangeChange(std::string& text, const LspRange& range, std::string_view new_text,
                      PositionEncoding encoding);

class OpenDocuments {
 public:
  // Opens (or reopens) `uri` with `text`.
  OpenDocument& Open(const std::string& uri, std::string text, std::int64_t version);
  void Close(const std::string& uri);
  // The open document `uri`, or nullptr.
  OpenDocument* Find(const std::string& uri);

  // Every open document, for publishing.
  std::unordered_map<std::string, OpenDocument>& all() { return documents_; }

 private:
  std::unordered_map<std::string, OpenDocument> documents_;
};

}  // namespace lsp
