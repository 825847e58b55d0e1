// Diagnostics as a SARIF 2.1.0 log, for code-scanning tools.
//
// One run of the tool, one result per diagnostic (level "error"), notes as
// related locations, and a guess's confidence as the result property
// "confidence". Columns are counted in characters (columnKind
// "unicodeCodePoints"): a UTF-8 sequence, or in a code page 936 text a
// double-byte character, is one column. Each region also gives the byte
// offset. File names become relative or file:// URIs with '\' turned into
// '/' and other unsafe bytes percent-encoded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/messages.h"

namespace diag {

struct FileDiagnostics {
  std::string path;        // as given on the command line
  std::string_view text;   // the text the diagnostics refer to
  std::vector<Diagnostic> diagnostics;
};

std::string FormatSarif(const std::vector<FileDiagnostics>& files, Lang lang,
                        std::string_view tool_version);

// The URI of a file name as SARIF wants it.
std::string PathToUri(std::string_view path);

// The JSON string literal of UTF-8 text `s`, quotes included.
std::string JsonString(std::string_view s);

}  // namespace diag
