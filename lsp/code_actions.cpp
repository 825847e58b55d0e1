/*
 * Turns the diagnostics that touch a requested byte range into quick-fix actions. CodeActions
 * filters on the character at the primary location, asks FixItFor for an edit, and has one
 * DiagnosticWriter express both edit and diagnostic in protocol positions.
 */
#include "lsp/code_actions.h"

#include <optional>
#include <string>
#include <utility>

#include "diagnostics/repair/fix_its.h"
#include "diagnostics/primary_location.h"

namespace lsp {
namespace {

std::string ActionTitle(const diag::FixIt& fix, diag::Lang lang) {
  std::string title = diag::FixItTitle(fix, lang);
  if (!fix.removes) title += lang == diag::Lang::kChinese ? "（在此处）" : " here";
  return title;
}

}  // namespace

nlohmann::json CodeActions(const std::vector<diag::Diagnostic>& diagnostics, const DiagnosticContext& context,
                           std::size_t begin, std::size_t end) {
  nlohmann::json actions = nlohmann::json::array();
  std::optional<DiagnosticWriter> writer;
  for (const diag::Diagnostic& d : diagnostics) {
    // The diagnostic's range meets the request's.
    const std::size_t at = diag::PrimaryLocation(d).offset;
    // Both ends are inclusive, so a cursor on either side of the character matches: a '}' at
    // offset 10 is found for [10, 10] and [11, 11], not for [12, 12].
    if (at > end || at + CharacterBytes(context.text, at) < begin) continue;
    const std::optional<diag::FixIt> fix = diag::FixItFor(d, context.text);
    if (!fix) continue;
    // Building the writer scans the text for line starts, so it waits for the first fix.
    if (!writer) writer.emplace(context);
    nlohmann::json edits = nlohmann::json::array({{{"range", writer->Range(fix->begin, fix->end)}, {"newText", fix->text}}});
    actions.push_back({
        {"title", ActionTitle(*fix, context.lang)},
        {"kind", "quickfix"},
        {"diagnostics", nlohmann::json::array({writer->Diagnostic(d)})},
        {"isPreferred", d.confidence == diag::Confidence::kHigh},
        {"edit", {{"changes", {{std::string(context.uri), std::move(edits)}}}}},
    });
  }
  return actions;
}

}  // namespace lsp
