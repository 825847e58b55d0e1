#include "bench/accuracy_fix_lines.h"

#include <cstdint>

namespace accuracy {

namespace {

// The line of the last code byte before `offset` (the line of `offset` when
// it has none): where an inserted bracket could go at the earliest.
int CodeLineBefore(const diag::ScanResult& scan, std::uint32_t offset, int line) {
  for (int l = line; l >= 1; --l) {
    const diag::LineInfo& info = scan.lines[static_cast<std::size_t>(l - 1)];
    if (info.first_code >= 0 && info.first_code < static_cast<std::int64_t>(offset)) return l;
  }
  return line;
}

// The line of the first code byte after `offset`, likewise.
int CodeLineAfter(const diag::ScanResult& scan, std::uint32_t offset, int line) {
  for (int l = line; l <= static_cast<int>(scan.lines.size()); ++l) {
    const diag::LineInfo& info = scan.lines[static_cast<std::size_t>(l - 1)];
    if (info.last_code > static_cast<std::int64_t>(offset)) return l;
  }
  return line;
}

}  // namespace

bool OnlyBlanksBetween(std::string_view text, std::uint32_t from, std::uint32_t to) {
  for (std::uint32_t i = from; i < to; ++i) {
    const char c = text[i];
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\\') return false;
  }
  return true;
}

TokenRun SameBracketRun(const std::vector<diag::PlacedBracket>& tokens, std::string_view text, std::size_t i) {
  const char bracket = tokens[i].ch;
  const auto adjacent = [&](std::size_t a, std::size_t b) {
    return tokens[a].ch == bracket && tokens[b].ch == bracket &&
           OnlyBlanksBetween(text, tokens[a].at.offset + 1, tokens[b].at.offset);
  };
  TokenRun run{i, i};
  while (run.first > 0 && adjacent(run.first - 1, run.first)) --run.first;
  while (run.last + 1 < tokens.size() && adjacent(run.last, run.last + 1)) ++run.last;
  return run;
}

LineRange DeletedBracketLines(const diag::ScanResult& scan, std::string_view text, std::size_t i) {
  const std::vector<diag::PlacedBracket>& tokens = scan.every_bracket;
  const TokenRun run = SameBracketRun(tokens, text, i);
  const diag::Position& first = tokens[run.first].at;
  const diag::Position& last = tokens[run.last].at;
  return LineRange{CodeLineBefore(scan, first.offset, first.line), CodeLineAfter(scan, last.offset, last.line)};
}

LineRange ExtraBracketLines(const diag::ScanResult& scan, std::string_view text, std::size_t i) {
  const std::vector<diag::PlacedBracket>& tokens = scan.every_bracket;
  const TokenRun run = SameBracketRun(tokens, text, i);
  return LineRange{tokens[run.first].at.line, tokens[run.last].at.line};
}

}  // namespace accuracy
