// Bracket mistakes typical of beginners, drawn on programs that balance:
// one bracket deleted (of each kind but '['), a loop or if body never opened
// (the '{' after "for (...)", "while (...)", "if (...)" or "else" deleted),
// a ')' lost in a condition that nests parentheses ("if ((a) && (b)"), an
// extra '}' at the end of the file or on a line of its own after a block's
// '}', and two brackets deleted in two different top-level blocks
// (functions, mostly) of one program.
//
// Damage is drawn only on programs whose brackets pair, and must leave them
// unpaired (BracketsPair): two deletions that pair again (the '}' of one
// block and the '{' of a later one) are not drawn, as no bracket is then
// left without a partner.
//
// The truth of each is the line where the user must type the bracket back
// or take the extra one out, by the definition of accuracy_fix_lines.h: a
// deleted bracket's DeletedBracketLines, an extra one's ExtraBracketLines.
// Only brackets of code count (c_scanner.h's every_bracket, in the branches
// a compiler takes; none in macro bodies or later branches).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/accuracy_fix_lines.h"
#include "diagnostics/scan/scan_types.h"

namespace accuracy {

enum class DamageKind : std::uint8_t {
  kDeleteCloseBrace,
  kDeleteOpenBrace,
  kDeleteCloseParen,
  kDeleteOpenParen,
  kDeleteCloseSquare,
  kBodyNeverOpened,
  kNestedConditionParen,
  kExtraCloseAtEnd,
  kExtraCloseAfterBlock,
  kTwoDeletions,
};
constexpr DamageKind kDamageKinds[] = {
    DamageKind::kDeleteCloseBrace,      DamageKind::kDeleteOpenBrace,   DamageKind::kDeleteCloseParen,
    DamageKind::kDeleteOpenParen,       DamageKind::kDeleteCloseSquare, DamageKind::kBodyNeverOpened,
    DamageKind::kNestedConditionParen,  DamageKind::kExtraCloseAtEnd,   DamageKind::kExtraCloseAfterBlock,
    DamageKind::kTwoDeletions};
const char* DamageName(DamageKind kind);  // "deleted '}'", "body never opened", ...

struct Damage {
  DamageKind kind = DamageKind::kDeleteCloseBrace;
  std::string text;                  // the damaged program
  std::vector<LineRange> fix_lines;  // one per edit, in text order
};

// The brackets of code of `scan` (every_bracket) where damage of `kind` can
// be done, as indices into scan.every_bracket: the bracket deleted, or the
// '}' after whose line another is added. kExtraCloseAtEnd has one site, the
// end (index every_bracket.size()); kTwoDeletions has none (see below).
std::vector<std::size_t> DamageSites(const diag::ScanResult& scan, std::string_view text, DamageKind kind);

// The damage of `kind` done at `site` (one of DamageSites) of `text`.
Damage DamageAt(const diag::ScanResult& scan, std::string_view text, DamageKind kind, std::size_t site);

// Whether every bracket of code of `scan` has a partner of its kind, each
// closer closing the nearest bracket left open.
bool BracketsPair(const diag::ScanResult& scan);

// Which top-level block each bracket of every_bracket belongs to (its index
// among the file's top-level braces), or -1 outside them (a function's
// header, say).
std::vector<int> TopLevelBlocks(const diag::ScanResult& scan);

// The brackets that two deletions may take: '}', '{', ')', '(' and ']' of
// code inside a top-level block.
std::vector<std::size_t> TwoDeletionSites(const diag::ScanResult& scan);

// `text` with brackets `first` and `second` (of TwoDeletionSites, in two
// different top-level blocks) deleted, whether or not they pair again.
Damage TwoDeletionsAt(const diag::ScanResult& scan, std::string_view text, std::size_t first, std::size_t second);

// One damage of `kind` drawn at random in `text` from the sequence of
// `state` (accuracy_random.h); nullopt when `text` has no place for it.
std::optional<Damage> DrawDamage(std::string_view text, DamageKind kind, std::uint64_t& state);

}  // namespace accuracy
