// Diagnostics as a SARIF 2.1.0 log, for code-scanning tools (GitHub code
// scanning, Microsoft's SARIF validator with its GitHub rules).
//
// One run of the tool: its rules (sarif_rules.h), one result per diagnostic
// at the diagnostic's PrimaryLocation, its notes as related locations that
// the result's message links ("[...](1)"), the edit that repairs it
// (fix_its.h) as its "fixes", a guess's confidence as the
// result property "confidence", a partial fingerprint from the code around
// the result, and one invocation that records whether every input could be
// read (a notification per input that could not). Columns count characters
// (columnKind "unicodeCodePoints", text_places.h); each region also gives
// its byte offset. Relative file names are read against %SRCROOT%, the
// folder given as `source_root_uri`.
//
// The log is written as it goes: memory holds one file's fingerprint counts
// and column checkpoints, never the log; the work is linear in the output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "diagnostics/formats/artifact_uri.h"
#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

// Something the run has to say besides its results.
struct SarifNotification {
  bool error = true;      // "error", else "warning"
  std::string path;       // the input concerned, or empty
  std::string message;
};

class SarifLog {
 public:
  SarifLog(std::ostream& out, Lang lang, std::string_view tool_version, std::string_view source_root_uri);

  // Writes everything before the results.
  void Begin();
  // The file whose results follow; `text` must outlive them.
  void BeginFile(std::string_view path, std::string_view text);
  void AddResult(const Diagnostic& d);
  // Writes the rest; `successful` is false when some input went unread.
  void Finish(const std::vector<SarifNotification>& notifications, bool successful);

 private:
  std::string Location(const Position& at);
  std::string Region(std::size_t begin, std::size_t end);
  std::string Fixes(const Diagnostic& d);
  std::string Fingerprint(const Diagnostic& d, const Position& at);

  std::ostream& out_;
  Lang lang_;
  std::string tool_version_;
  std::string source_root_uri_;
  bool first_result_ = true;
  std::string_view text_;
  std::string artifact_;  // the current file's artifactLocation object
  std::unique_ptr<TextPlaces> places_;
  std::unordered_map<std::uint64_t, std::size_t> fingerprint_counts_;
};

// The whole log of one text, as a string (tests, small texts).
std::string FormatSarif(std::string_view path, std::string_view text, const std::vector<Diagnostic>& diagnostics,
                        Lang lang, std::string_view tool_version = "0",
                        std::string_view source_root_uri = "file:///src/");

}  // namespace diag
