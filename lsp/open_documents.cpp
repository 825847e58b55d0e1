/*
 * Keeps the open texts by URI and caches the diagnostics of each. DiagnosticsOf fills the cache on
 * first use and trusts it while the diagnosed flag is set.
 */
#include "lsp/open_documents.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "diagnostics/diagnose.h"

namespace lsp {

const std::vector<diag::Diagnostic>& DiagnosticsOf(OpenDocument& doc) {
  if (!doc.diagnosed) {
    // Diagnose keeps offsets in 32 bits: a larger text gets no diagnostics.
    doc.diagnostics.clear();
    if (doc.text.size() < std::numeric_limits<std::uint32_t>::max()) doc.diagnostics = diag::Diagnose(doc.text);
    if (doc.diagnostics.size() > kMaxDiagnostics) doc.diagnostics.resize(kMaxDiagnostics);
    doc.diagnosed = true;
  }
  return doc.diagnostics;
}

// Sees only the text, so a caller editing an open document must also clear its diagnosed flag, or
// DiagnosticsOf returns the old list.
void ApplyRangeChange(std::string& text, const LspRange& range, std::string_view new_text,
                      PositionEncoding encoding) {
  const std::size_t begin = OffsetAt(text, range.start, encoding);
  std::size_t end = OffsetAt(text, range.end, encoding);
  // Without this, end - begin would wrap around and erase everything after begin.
  if (end < begin) end = begin;
  text.replace(begin, end - begin, new_text.data(), new_text.size());
}

OpenDocument& OpenDocuments::Open(const std::string& uri, std::string text, std::int64_t version) {
  OpenDocument& doc = documents_[uri];
  // Reopening must also drop the old text's cached diagnostics and flags.
  doc = OpenDocument{};
  doc.text = std::move(text);
  doc.version = version;
  return doc;
}

void OpenDocuments::Close(const std::string& uri) { documents_.erase(uri); }

OpenDocument* OpenDocuments::Find(const std::string& uri) {
  const auto it = documents_.find(uri);
  return it == documents_.end() ? nullptr : &it->second;
}

}  // namespace lsp
