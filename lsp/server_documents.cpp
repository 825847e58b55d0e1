// The documents' messages of the server (server.h): keeping each open
// document's text, publishing its diagnostics, its quick fixes.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <utility>

#include "lsp/code_actions.h"
#include "lsp/lsp_diagnostics.h"
#include "lsp/server.h"

namespace lsp {
namespace {

// Refers into `params`, so it lasts as long as they do. A missing or non-string uri throws, and
// Handle reports it.
const std::string& UriOf(const nlohmann::json& params) {
  return params.at("textDocument").at("uri").get_ref<const std::string&>();
}

LspPosition PositionOf(const nlohmann::json& position) {
  return {position.at("line").get<std::uint64_t>(), position.at("character").get<std::uint64_t>()};
}

LspRange RangeOf(const nlohmann::json& range) { return {PositionOf(range.at("start")), PositionOf(range.at("end"))}; }

}  // namespace

void Server::DidOpen(const nlohmann::json& params) {
  const nlohmann::json& doc = params.at("textDocument");
  // An absent version counts as 0.
  documents_.Open(UriOf(params), doc.at("text").get<std::string>(), doc.value("version", std::int64_t{0}));
}

void Server::DidChange(const nlohmann::json& params) {
  const std::string& uri = UriOf(params);
  OpenDocument* doc = documents_.Find(uri);
  if (doc == nullptr) return Log("didChange of a document that is not open: " + uri);
  // Each range refers to the text left by the changes before it, so their order matters: on "ab",
  // X inserted at character 0 and then Y at character 1 give "XYab".
  for (const nlohmann::json& change : params.at("contentChanges")) {
    const auto& text = change.at("text").get_ref<const std::string&>();
    if (change.contains("range")) {
      ApplyRangeChange(doc->text, RangeOf(change.at("range")), text, encoding_);
    } else {
      doc->text = text;
    }
  }
  const nlohmann::json& version = params.at("textDocument").value("version", nlohmann::json());
  // Without an integer version the old one is counted up, 4 to 5, so that the published
  // diagnostics still carry a newer number.
  doc->version = version.is_number_integer() ? version.get<std::int64_t>() : doc->version + 1;
  // Two separate flags: this one makes DiagnosticsOf examine the new text, the next makes
  // PublishChanged send the result.
  doc->diagnosed = false;
  doc->needs_publishing = true;
}

void Server::DidSave(const nlohmann::json& params) {
  OpenDocument* doc = documents_.Find(UriOf(params));
  if (doc == nullptr) return;
  const auto text = params.find("text");
  if (text != params.end() && text->is_string()) {
    doc->text = text->get<std::string>();
    doc->diagnosed = false;
  }
  // A save without its text leaves `diagnosed` alone, so diagnostics already found for this text
  // are sent again without being sought anew.
  doc->needs_publishing = true;
}

void Server::DidClose(const nlohmann::json& params) {
  const std::string uri = UriOf(params);
  OpenDocument* doc = documents_.Find(uri);
  if (doc == nullptr) return;
  // Read before Close, after which `doc` must not be used.
  const std::int64_t version = doc->version;
  documents_.Close(uri);
  // The empty list clears what the client shows. It is sent at once, because PublishChanged walks
  // the open documents and this one is no longer among them.
  send_(PublishDiagnostics(uri, version, nlohmann::json::array()));
}

nlohmann::json Server::CodeAction(const nlohmann::json& params) {
  const std::string& uri = UriOf(params);
  OpenDocument* doc = documents_.Find(uri);
  if (doc == nullptr) return nlohmann::json::array();
  // The fixes of every diagnostic on the lines of the range: a cursor
  // anywhere on the line of a problem offers its fix.
  const LspRange range = RangeOf(params.at("range"));
  const std::size_t begin = OffsetAt(doc->text, {range.start.line, 0}, encoding_);
  // The largest character asks for the end of the last line; max() keeps the span from running
  // backwards when the range's end lies on an earlier line than its start.
  const std::size_t end =
      std::max(begin, OffsetAt(doc->text, {range.end.line, std::numeric_limits<std::uint64_t>::max()}, encoding_));
  return CodeActions(DiagnosticsOf(*doc), {uri, doc->text, lang_, encoding_}, begin, end);
}

void Server::PublishChanged() {
  for (auto& [uri, doc] : documents_.all()) {
    if (!doc.needs_publishing) continue;
    // Cleared before the work, so a document that runs out of memory is not tried again until its
    // next change or save. The catch lets the documents after it be published.
    doc.needs_publishing = false;
    try {
      send_(PublishDiagnostics(uri, doc.version, DiagnosticsJson(DiagnosticsOf(doc), {uri, doc.text, lang_, encoding_})));
    } catch (const std::bad_alloc&) {
      Log("out of memory diagnosing " + uri);
    }
  }
}

}  // namespace lsp
