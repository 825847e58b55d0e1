// Where the user must type a bracket back, or take an extra one out: the one
// definition of "the line of the fix" that every accuracy figure judges by,
// on professional code and on beginners' programs alike.
//
// A bracket deleted from a text must be typed back anywhere from the code
// before it to the code after it: every place in that gap gives the same
// tokens. Next to brackets of its kind with nothing but blanks between
// ("))", "}\n}"), it may go back on either side of them too, since either
// of the run lost its bracket. So the right lines of a deleted bracket run
// from the line of the last code byte before the run to the line of the
// first code byte after it; those of an extra bracket are the lines of its
// run, where taking any one of them out gives the same tokens.
//
// `tokens` are a scan's every_bracket (c_scanner.h, ScanOptions::every_bracket)
// of the text before the deletion, or of the text holding the extra bracket.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/scan/scan_types.h"

namespace accuracy {

struct LineRange {
  int first = 0;
  int last = 0;
  bool Holds(int line) const { return line >= first && line <= last; }
  bool operator==(const LineRange& o) const { return first == o.first && last == o.last; }
  bool operator!=(const LineRange& o) const { return !(*this == o); }
};

// Whether only blanks and splices stand between offsets `from` and `to`.
bool OnlyBlanksBetween(std::string_view text, std::uint32_t from, std::uint32_t to);

// The indices [first, last] of the brackets like tokens[i] around it with
// only blanks and splices between them.
struct TokenRun {
  std::size_t first = 0;
  std::size_t last = 0;
};
TokenRun SameBracketRun(const std::vector<diag::PlacedBracket>& tokens, std::string_view text, std::size_t i);

// The lines where tokens[i] = scan.every_bracket[i], once deleted, must be
// typed back.
LineRange DeletedBracketLines(const diag::ScanResult& scan, std::string_view text, std::size_t i);

// The lines where the extra bracket scan.every_bracket[i] may be taken out.
LineRange ExtraBracketLines(const diag::ScanResult& scan, std::string_view text, std::size_t i);

}  // namespace accuracy
