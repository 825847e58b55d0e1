// The C-aware scanner: finds the brackets of a C text that take part in
// nesting, the shape of every line, and the lexical problems.
//
// It knows string and character literals with their escapes, /* */ comments
// (which do not nest) and // comments, and backslash-newline splices, which
// may fall anywhere, even inside "/*" or "*/". Inside comments and literals
// of a text that is not valid UTF-8 (read as code page 936), a lead byte
// 0x81-0xFE takes a following trail byte with it, so a trail byte is never
// taken for a bracket, quote, backslash or "*/". A valid UTF-8 text needs no
// such pairing: none of its multi-byte characters contains an ASCII byte.
//
// C++ raw strings (R"x(...)x") are skipped whole as well, so that C++
// sources check too. Conditionals are followed as a compiler sees one branch
// (see conditional_branches.h): only the first branch's brackets count, the
// later branches' lines say nothing about nesting, and text that "#if 0"
// leaves out holds no literal problems either, since it need not be C. The
// shape of every branch is noted, and the conditionals whose branches
// disagree are named. The brackets of a "#define" that do not pair within
// it are dropped from the nesting and the body noted (see macro_brackets.h).
//
// One pass over the bytes, no recursion; every byte is looked at a bounded
// number of times. Any text is accepted; NUL bytes are ordinary bytes. Runs
// of bytes that change nothing but the position (blanks, the middle of a
// comment or literal, a name or number) are passed over in a tight loop.
#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/scan/scan_types.h"
#include "diagnostics/scan/utf8_validity.h"

namespace diag {

struct ScanOptions {
  bool every_bracket = false;  // fill ScanResult::every_bracket
  // Branches to take in place of the first (sorted by group): a second look
  // at a text whose branches disagree.
  std::vector<BranchChoice> branch_choices;
};

ScanResult ScanC(std::string_view text, const ScanOptions& options = {});

// The same scan stepping over every byte on its own, without passing over
// runs: slower, plainly right, and ScanC's reference in the tests. Gives
// exactly ScanC's result for every text.
ScanResult ScanCByteByByte(std::string_view text);

}  // namespace diag
