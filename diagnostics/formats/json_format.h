// Diagnostics as one JSON document, for scripts (as gcc's
// -fdiagnostics-format=json is for gcc's):
//   {"tool": {"name": "kestrine-check", "version": ...},
//    "files": [{"path": ..., "status": "checked", "problems": [PROBLEM...],
//               "omitted": N},
//              {"path": ..., "status": "unreadable" | "binary" | "skipped",
//               "message": ...}, ...],
//    "omitted": N, "successful": true | false}
// A checked file's "omitted" counts its problems that were left out (by
// --max-errors); the document's is the sum over the files.
// PROBLEM: {"rule": the SARIF rule id, "severity": "error", "message": ...,
//   "location": LOC, "related": [{"message": ..., "location": LOC}...],
//   "confidence": "high" (only for a guess), "fixes": [{"title": "Insert '}'",
//   "kind": "insert" | "remove", "begin": LOC, "end": LOC, "text": ...}]}
// LOC: {"line": from 1, "column": from 1 in the chosen unit, "offset": byte
// offset from 0}. A fix replaces the bytes [begin, end) by its text (an
// insertion has begin == end, a removal an empty text); it is fix_its.h's.
// Strings are UTF-8; a byte of a name or text that is not becomes U+FFFD.
//
// Written with nlohmann::json as it goes: memory holds one problem at a time
// and the current file's column checkpoints; the layout is fixed (2-space
// indent, keys in the order above), so the same input gives the same bytes.
#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"
#include "diagnostics/scan/text_places.h"

namespace diag {

class JsonLog {
 public:
  JsonLog(std::ostream& out, Lang lang, ColumnUnit unit, std::string_view tool_version);

  void Begin();
  // A file that was checked; its problems follow; `text` must outlive them.
  void BeginFile(std::string_view path, std::string_view text);
  void AddProblem(const Diagnostic& d);
  // The file's end; `omitted` more problems of it were left out.
  void EndFile(std::size_t omitted);
  // A file that was not checked: `status` is "unreadable", "binary" or "skipped".
  void OtherFile(std::string_view path, std::string_view status, std::string_view message);
  void Finish(std::size_t omitted, bool successful);

 private:
  void Separate(bool& first, const char* indent);

  std::ostream& out_;
  Lang lang_;
  ColumnUnit unit_;
  std::string tool_version_;
  bool first_file_ = true;
  bool first_problem_ = true;
  std::string_view text_;
  std::unique_ptr<TextPlaces> places_;
};

// The whole document for one text (tests, small texts).
std::string FormatJson(std::string_view path, std::string_view text, const std::vector<Diagnostic>& diagnostics,
                       Lang lang, ColumnUnit unit = ColumnUnit::kByte, std::string_view tool_version = "0");

}  // namespace diag
