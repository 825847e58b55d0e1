// ScanC and ScanCByteByByte (c_scanner.h): the loop over the bytes, and the
// bytes of code. Each step looks at the byte at the position and hands it to
// the line's record, a comment, a literal or code; code notes where
// statements begin and end and makes a BracketToken of every bracket that
// the branch followed keeps. The state of a scan and the files that hold
// its other steps are described in scanner_state.h.
#include "diagnostics/scan/c_scanner.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <utility>

#include "diagnostics/scan/c_words.h"
#include "diagnostics/scan/scanner_state.h"

namespace diag {

namespace scanning {

namespace {

// Bytes of code the scanner only notes as code: they begin no comment,
// literal, splice or line, end no statement or label and are no brackets.
struct PlainCodeTable {
  bool plain[256] = {};
  constexpr PlainCodeTable() {
    for (bool& p : plain) p = true;
    for (const unsigned char c : {' ', '\t', '\r', '\f', '\v', '\n', '\\', '/', '*', '"', '\'', ';', ':', '(', ')',
                                  '[', ']', '{', '}'}) {
      plain[c] = false;
    }
  }
};
constexpr PlainCodeTable kPlainCode;

bool IsPlainCode(unsigned char c) { return kPlainCode.plain[c]; }

std::size_t LineFeeds(std::string_view text) {
  std::size_t count = 0;
  for (const char* p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr; ++p) {
    ++count;
  }
  return count;
}

// How many bytes of the text are brackets: room for every token at once
// (a vector grown by doubling would hold up to three times as much).
std::size_t BracketBytes(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}';
  }));
}

}  // namespace

ScanState::ScanState(std::string_view text, bool skip_runs, const ScanOptions& options)
    : t_(text),
      n_(text.size()),
      skip_runs_(skip_runs),
      every_bracket_(options.every_bracket),
      branches_(options.branch_choices) {
  result_.double_byte_gbk = !IsValidUtf8(text);
  result_.lines.reserve(LineFeeds(text) + 1);
  result_.brackets.reserve(BracketBytes(text));
  StartLine(0, false);
}

namespace {

// The loop over the bytes and the steps of code: the steps of every byte,
// kept in this file alone.
class Scanner : private ScanState {
 public:
  Scanner(std::string_view text, bool skip_runs, const ScanOptions& options = {})
      : ScanState(text, skip_runs, options) {}

  ScanResult Run();

 private:
  void Step();
  void StepCode(unsigned char c);
  void NoteCodeRun(std::size_t from, std::size_t to);
  void Bracket(char c);
  void NotePlace(char c);
};

ScanResult Scanner::Run() {
  while (i_ < n_) Step();
  EndDirective();
  EndBranches();
  EndLiterals();
  return std::move(result_);
}

void Scanner::Step() {
  if (std::size_t k = SpliceAt(i_)) {
    AdvanceTo(i_ + k);
    return;
  }
  const unsigned char c = At(i_);
  if (c == '\n') {
    EndLine();
    ++i_;
    StartLine(i_, false);
    return;
  }
  if (pending_first_) {
    if (IsBlank(c)) {
      StepIndent();
      return;
    }
    ClassifyLine();
  }
  switch (state_) {
    case State::kCode: return StepCode(c);
    case State::kBlockComment: return StepBlockComment(c);
    case State::kLineComment: return StepLineComment(c);
    case State::kString: return StepLiteral(c, '"');
    case State::kChar: return StepLiteral(c, '\'');
  }
}

void Scanner::StepCode(unsigned char c) {
  if (IsBlank(c)) {
    i_ = skip_runs_ ? RunEnd([](unsigned char b) { return IsBlank(b); }) : i_ + 1;
    return;
  }
  if (skip_runs_ && IsPlainCode(c)) {
    const std::size_t end = RunEnd([](unsigned char b) { return IsPlainCode(b); });
    NoteCodeRun(i_, end);
    i_ = end;
    return;
  }
  if (c == '/' && BeginComment()) return;
  NoteCode(i_);
  switch (c) {
    case '*':
      if (StrayCommentEnd()) return;
      break;
    case '"':
      if (RawString()) return;
      literal_start_ = Here(i_);
      state_ = State::kString;
      break;
    case '\'':
      literal_start_ = Here(i_);
      state_ = State::kChar;
      break;
    case ';':
      if (in_directive_ || Skipped()) break;
      result_.semicolons.push_back(Here(i_));
      if (paren_depth_ == 0) statement_pending_ = true;
      break;
    case ':':
      // The colon of a label ("out:", "case 1:") ends it like a statement.
      if (!in_directive_ && !Skipped() && paren_depth_ == 0 && Line().kind == LineStart::kLabel &&
          !label_done_ &&
          At(i_ + 1) != ':') {
        statement_pending_ = true;
        label_done_ = true;
      }
      break;
    case '(': case '[': case ')': case ']': case '{': case '}':
      Bracket(static_cast<char>(c));
      break;
    default:
      break;
  }
  ++i_;
}

// Bookkeeping for the code bytes [from, to), none of them blank: the same
// as NoteCode on each in turn.
void Scanner::NoteCodeRun(std::size_t from, std::size_t to) {
  NoteCode(from);
  if (to - from < 2) return;
  Line().last_code = static_cast<std::int64_t>(to - 1);
  Line().last_byte = t_[to - 1];
  if (in_directive_) result_.directives.back().end = Here(to);
  if (in_directive_ || Skipped()) return;
  previous_code_ = t_[to - 2];
  current_code_ = t_[to - 1];
}

void Scanner::Bracket(char c) {
  NotePlace(c);
  if (in_directive_ && directive_is_define_ && !Disabled()) macro_brackets_.Take(c);
  if (!in_directive_) branches_.NoteBracket(c);
  if (Skipped()) return;
  BracketToken token;
  token.ch = c;
  token.at = Here(i_);
  token.in_directive = in_directive_;
  if (in_directive_) token.directive = static_cast<int>(result_.directives.size()) - 1;
  token.first_on_line = Line().first_code == static_cast<std::int64_t>(i_);
  token.statement_line = statement_line_;
  if (!in_directive_) token.after = previous_code_;
  token.in_parens = paren_depth_ > 0;
  token.head = c == '(' && AfterStatementKeyword(t_, i_);
  result_.brackets.push_back(token);
  if (in_directive_) return;
  if (c == '(' || c == '[') {
    ++paren_depth_;
  } else if (c == ')' || c == ']') {
    if (paren_depth_ > 0) --paren_depth_;
  } else if (c == '{') {
    // Statements begin afresh inside braces, even inside parentheses.
    outer_depths_.push_back(paren_depth_);
    paren_depth_ = 0;
    statement_pending_ = true;
  } else {
    paren_depth_ = 0;
    if (!outer_depths_.empty()) {
      paren_depth_ = outer_depths_.back();
      outer_depths_.pop_back();
    }
    statement_pending_ = paren_depth_ == 0;
  }
}

void Scanner::NotePlace(char c) {
  if (!every_bracket_ || Disabled() || (in_directive_ && !directive_is_define_)) return;
  PlacedBracket placed;
  placed.ch = c;
  placed.at = Here(i_);
  placed.place = in_directive_ ? BracketPlace::kMacroBody
                 : Skipped()   ? BracketPlace::kLaterBranch
                               : BracketPlace::kCode;
  result_.every_bracket.push_back(placed);
}

}  // namespace

}  // namespace scanning

ScanResult ScanC(std::string_view text, const ScanOptions& options) {
  return scanning::Scanner(text, true, options).Run();
}

ScanResult ScanCByteByByte(std::string_view text) { return scanning::Scanner(text, false).Run(); }

}  // namespace diag
