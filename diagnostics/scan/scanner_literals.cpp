// The C scanner's comments and literals (scanner_state.h): /* */ comments,
// which do not nest, // comments, string and character literals with their
// escapes, and C++ raw strings (raw_string.h), skipped whole. Splices may
// fall anywhere in them, even inside "/*" or "*/". In a text read as code
// page 936 a lead byte takes its trail byte with it, so that no trail byte
// ends a comment or literal. What is left open at a line's end or the
// text's is a LexProblem, as is a "*/" outside a comment.
#include <cstddef>

#include "diagnostics/scan/gbk_bytes.h"
#include "diagnostics/scan/raw_string.h"
#include "diagnostics/scan/scanner_state.h"

namespace diag::scanning {

// Text left out by "#if 0" need not be C: only an unterminated comment
// there (comments end before directives are read) is a problem.
void ScanState::Problem(LexProblemKind kind, Position at) {
  if (Disabled() && kind != LexProblemKind::kUnterminatedComment) return;
  result_.problems.push_back(LexProblem{kind, at});
}

// The '/' of code at i_: whether it begins a comment, then entered.
bool ScanState::BeginComment() {
  const std::size_t j = Logical(i_ + 1);
  if (At(j) != '*' && At(j) != '/') return false;
  literal_start_ = Here(i_);
  state_ = At(j) == '*' ? State::kBlockComment : State::kLineComment;
  AdvanceTo(j + 1);
  return true;
}

// The '*' of code at i_: whether it begins a "*/" that ends no comment,
// then noted and passed over.
bool ScanState::StrayCommentEnd() {
  const std::size_t j = Logical(i_ + 1);
  if (At(j) != '/' || j >= n_) return false;
  const std::size_t k = Logical(j + 1);
  // "*/*" and "*//" are a '*' followed by a comment.
  if (At(k) == '*' || At(k) == '/') return false;
  Problem(LexProblemKind::kStrayCommentEnd, Here(i_));
  AdvanceTo(j + 1);
  return true;
}

// A C++ raw string at the quote i_ is skipped whole (see raw_string.h).
// Returns false when the quote begins no raw string.
bool ScanState::RawString() {
  const RawStringEnd raw = FindRawString(t_, i_);
  if (!raw.is_raw) return false;
  if (raw.quote == RawStringEnd::kNone) {
    Problem(LexProblemKind::kUnterminatedString, Here(i_));
    AdvanceTo(n_);
    return true;
  }
  AdvanceTo(raw.quote);
  NoteCode(raw.quote);
  i_ = raw.quote + 1;
  return true;
}

void ScanState::StepBlockComment(unsigned char c) {
  if (skip_runs_ && c != '*' && c != '\\' && PassesText(c)) {
    i_ = RunEnd([this](unsigned char b) { return b != '*' && b != '\n' && b != '\\' && PassesText(b); });
    return;
  }
  if (c == '*') {
    const std::size_t j = Logical(i_ + 1);
    if (At(j) == '/' && j < n_) {
      state_ = State::kCode;
      AdvanceTo(j + 1);
      return;
    }
  }
  StepDoubleByte(c);
}

// Steps over one character of a comment or literal: a code page 936 lead
// byte takes its trail byte with it.
void ScanState::StepDoubleByte(unsigned char c) {
  if (result_.double_byte_gbk && IsGbkLead(c) && i_ + 1 < n_ && IsGbkTrail(At(i_ + 1))) {
    i_ += 2;
  } else {
    ++i_;
  }
}

void ScanState::StepLineComment(unsigned char c) {
  if (skip_runs_ && c != '\\' && PassesText(c)) {
    i_ = RunEnd([this](unsigned char b) { return b != '\n' && b != '\\' && PassesText(b); });
    return;
  }
  StepDoubleByte(c);
}

void ScanState::StepLiteral(unsigned char c, char quote) {
  const auto q = static_cast<unsigned char>(quote);
  if (skip_runs_ && c != q && c != '\\' && PassesText(c)) {
    i_ = RunEnd([this, q](unsigned char b) { return b != q && b != '\n' && b != '\\' && PassesText(b); });
    return;
  }
  if (c == static_cast<unsigned char>(quote)) {
    NoteCode(i_);
    state_ = State::kCode;
    ++i_;
    return;
  }
  if (c == '\\') {
    // The escaped character, which may follow a splice; a real newline is
    // left to end the line (and the literal).
    const std::size_t j = Logical(i_ + 1);
    if (j >= n_ || At(j) == '\n') {
      AdvanceTo(j);
      return;
    }
    AdvanceTo(j);
    StepDoubleByte(At(j));
    return;
  }
  StepDoubleByte(c);
}

// At the end of the text: a comment or literal still open never ended.
void ScanState::EndLiterals() {
  switch (state_) {
    case State::kBlockComment:
      Problem(LexProblemKind::kUnterminatedComment, literal_start_);
      break;
    case State::kString:
      Problem(LexProblemKind::kUnterminatedString, literal_start_);
      break;
    case State::kChar:
      Problem(LexProblemKind::kUnterminatedChar, literal_start_);
      break;
    default:
      break;
  }
}

}  // namespace diag::scanning
