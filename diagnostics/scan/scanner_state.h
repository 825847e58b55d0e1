// The state of one C scan, shared by the files that together make ScanC
// (c_scanner.h); nothing outside scan/ includes it.
//
// ScanState owns the position in the text, the ScanResult being filled,
// what is open at the position (a comment, a literal, a directive, the
// parentheses and braces of code) and the line being read, and the steps
// that are not the loop over the bytes, one file for each job:
//   scanner_lines.cpp       the record of every line: its start,
//                           indentation and kind, and the splices that
//                           join lines;
//   scanner_directives.cpp  directives: the conditionals' branches followed
//                           and chosen, the brackets a "#define" leaves
//                           unpaired;
//   scanner_literals.cpp    comments, string and character literals (raw
//                           ones too) and the lexical problems they leave.
// The loop itself, the bytes of code and the bracket tokens are
// c_scanner.cpp's, in a class of that file alone, so that the compiler may
// fold the steps of every byte into one loop.
//
// Every step moves forward through the text and none calls itself, so a
// scan stays one pass whatever the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/preprocessor/conditional_branches.h"
#include "diagnostics/preprocessor/macro_brackets.h"
#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/scan/scan_types.h"
#include "diagnostics/scan/splices.h"

namespace diag::scanning {

constexpr int kTabWidth = 8;

enum class State { kCode, kBlockComment, kLineComment, kString, kChar };

inline bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

class ScanState {
 protected:
  // skip_runs: pass over runs of bytes that need no look each (ScanC), or
  // step over every byte on its own (ScanCByteByByte).
  ScanState(std::string_view text, bool skip_runs, const ScanOptions& options);

  unsigned char At(std::size_t i) const { return i < n_ ? static_cast<unsigned char>(t_[i]) : 0; }

  std::size_t SpliceAt(std::size_t i) const { return diag::SpliceAt(t_, i); }
  std::size_t Logical(std::size_t i) const { return PastSplices(t_, i); }

  Position Here(std::size_t i) const {
    return Position{static_cast<std::uint32_t>(i), line_, static_cast<int>(i - line_start_) + 1};
  }

  LineInfo& Line() { return result_.lines.back(); }

  // The end of the run of bytes from i_ on that `pass` lets by.
  template <typename Pass>
  std::size_t RunEnd(Pass pass) const {
    std::size_t j = i_;
    while (j < n_ && pass(static_cast<unsigned char>(t_[j]))) ++j;
    return j;
  }

  bool Disabled() const { return branches_.LeftOut(); }
  bool Skipped() const { return branches_.Skipped(); }

  // Bookkeeping for a byte of code (not blank, not comment): of code and of
  // the quotes that close literals alike.
  void NoteCode(std::size_t i) {
    LineInfo& line = Line();
    const bool first = line.first_code < 0;
    if (first) {
      line.first_code = static_cast<std::int64_t>(i);
      line.first_byte = t_[i];
    }
    line.last_code = static_cast<std::int64_t>(i);
    line.last_byte = t_[i];
    if (in_directive_) result_.directives.back().end = Here(i + 1);
    if (in_directive_ || Skipped()) return;
    previous_code_ = current_code_;
    current_code_ = t_[i];
    if (statement_pending_) {
      statement_pending_ = false;
      statement_line_ = line_;
      if (first) line.starts_statement = true;
    }
  }

  // scanner_lines.cpp
  void StartLine(std::size_t start, bool spliced);
  void AdvanceTo(std::size_t to);
  void StepIndent();
  void EndLine();
  void ClassifyLine();

  // scanner_directives.cpp
  void BeginDirective();
  void FollowConditional(std::size_t i);
  void NoteChosenBranch(int before, int after);
  void EndDirective();
  void EndBranches();

  // scanner_literals.cpp
  // Whether a comment or literal may pass over c without looking: in a code
  // page 936 text a byte from 0x80 up may pair with the next one.
  bool PassesText(unsigned char c) const { return c < 0x80 || !result_.double_byte_gbk; }
  void Problem(LexProblemKind kind, Position at);
  bool BeginComment();
  bool StrayCommentEnd();
  bool RawString();
  void StepBlockComment(unsigned char c);
  void StepLineComment(unsigned char c);
  void StepLiteral(unsigned char c, char quote);
  void StepDoubleByte(unsigned char c);
  void EndLiterals();

  std::string_view t_;
  std::size_t n_;
  bool skip_runs_;  // pass over runs of bytes that need no look each
  bool every_bracket_;
  std::size_t i_ = 0;
  ScanResult result_;
  State state_ = State::kCode;
  int line_ = 1;
  std::size_t line_start_ = 0;
  bool pending_first_ = true;
  bool line_spliced_ = false;
  bool label_done_ = false;
  bool in_directive_ = false;
  bool directive_is_define_ = false;
  std::size_t directive_first_bracket_ = 0;  // the current directive's first bracket
  MacroBracketShape macro_brackets_;         // of the current "#define"
  ConditionalBranches branches_;
  bool statement_pending_ = true;
  int statement_line_ = 1;
  int paren_depth_ = 0;
  std::vector<std::uint32_t> chosen_starts_;  // of chosen branches still open
  std::vector<int> outer_depths_;  // paren depth outside each open brace
  char previous_code_ = 0;         // the code byte before the current one
  char current_code_ = 0;
  Position literal_start_;
};

}  // namespace diag::scanning
