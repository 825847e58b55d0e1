// The C scanner's record of every line (scanner_state.h): where it starts,
// how deep its leading blanks indent it (a tab to the next multiple of
// kTabWidth, CRs not counted), and what it begins with (LineStart). A line
// ends at a newline that no backslash splices; the lines a splice joins on
// are noted as continuations of the line before, as directive lines inside
// a directive, or as comment inside a comment.
#include <cstddef>
#include <cstdint>

#include "diagnostics/scan/c_words.h"
#include "diagnostics/scan/scanner_state.h"

namespace diag::scanning {

void ScanState::StartLine(std::size_t start, bool spliced) {
  if (!result_.lines.empty()) ++line_;
  line_start_ = start;
  LineInfo info;
  info.start = static_cast<std::uint32_t>(start);
  result_.lines.push_back(info);
  pending_first_ = true;
  line_spliced_ = spliced;
  label_done_ = false;
}

// Moves to `to`; every newline skipped on the way belongs to a splice.
void ScanState::AdvanceTo(std::size_t to) {
  for (; i_ < to && i_ < n_; ++i_) {
    if (t_[i_] == '\n') StartLine(i_ + 1, true);
  }
}

// A blank before the line's first character, at i_: the whole run of
// leading blanks when passing over runs.
void ScanState::StepIndent() {
  int& indent = Line().indent;
  do {
    const unsigned char b = At(i_);
    if (b == '\t') indent = (indent / kTabWidth + 1) * kTabWidth;
    else if (b != '\r') ++indent;
    ++i_;
  } while (skip_runs_ && i_ < n_ && IsBlank(At(i_)));
}

// An unspliced newline ends // comments, directives and (unterminated)
// literals.
void ScanState::EndLine() {
  if (state_ == State::kString || state_ == State::kChar) {
    Problem(state_ == State::kString ? LexProblemKind::kUnterminatedString
                                     : LexProblemKind::kUnterminatedChar,
            literal_start_);
    state_ = State::kCode;
  }
  if (state_ == State::kLineComment) state_ = State::kCode;
  if (state_ == State::kCode) EndDirective();
}

// The kind of the line, at its first character that is no blank.
void ScanState::ClassifyLine() {
  pending_first_ = false;
  LineInfo& line = Line();
  if (line_spliced_) {
    line.kind = in_directive_ ? LineStart::kDirective
                : state_ == State::kBlockComment ? LineStart::kInsideComment
                                                  : LineStart::kContinuation;
    return;
  }
  if (state_ == State::kBlockComment) {
    line.kind = LineStart::kInsideComment;
    return;
  }
  const unsigned char c = At(i_);
  if (c == '#') {
    line.kind = LineStart::kDirective;
    BeginDirective();
  } else if (Skipped()) {
    line.kind = LineStart::kDirective;  // text of a branch not taken
  } else if (c == '/' && (At(Logical(i_ + 1)) == '*' || At(Logical(i_ + 1)) == '/')) {
    line.kind = LineStart::kComment;
  } else if (c == '}') {
    line.kind = LineStart::kCloseBrace;
  } else if (IsLabelAt(t_, i_)) {
    line.kind = LineStart::kLabel;
  } else {
    line.kind = LineStart::kCode;
  }
}

}  // namespace diag::scanning
