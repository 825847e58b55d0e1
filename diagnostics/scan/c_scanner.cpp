#include "diagnostics/scan/c_scanner.h"

#include "diagnostics/scan/c_words.h"
#include "diagnostics/preprocessor/conditional_branches.h"
#include "diagnostics/scan/gbk_bytes.h"
#include "diagnostics/preprocessor/macro_brackets.h"
#include "diagnostics/scan/raw_string.h"
#include "diagnostics/scan/splices.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace diag {

namespace {

constexpr int kTabWidth = 8;

enum class State { kCode, kBlockComment, kLineComment, kString, kChar };

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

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

Directive::Role RoleOf(std::string_view name) {
  if (name == "if" || name == "ifdef" || name == "ifndef") return Directive::Role::kOpensBranch;
  if (name == "else" || name.substr(0, 4) == "elif") return Directive::Role::kSwitchesBranch;
  if (name == "endif") return Directive::Role::kEndsConditional;
  return Directive::Role::kOther;
}

std::vector<BranchChoice> SortedByGroup(std::vector<BranchChoice> choices) {
  std::sort(choices.begin(), choices.end(), [](const BranchChoice& a, const BranchChoice& b) { return a.group < b.group; });
  return choices;
}

// How many bytes of the text are brackets: room for every token at once
// (a vector grown by doubling would hold up to three times as much).
std::size_t BracketBytes(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}';
  }));
}

class Scanner {
 public:
  Scanner(std::string_view text, bool skip_runs, const ScanOptions& options = {})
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

  ScanResult Run() {
    while (i_ < n_) Step();
    EndDirective();
    for (; !chosen_starts_.empty(); chosen_starts_.pop_back()) {
      result_.chosen_branches.push_back(ScanResult::ByteRange{chosen_starts_.back(), static_cast<std::uint32_t>(n_)});
    }
    result_.branch_choices = SortedByGroup(branches_.Disagreeing());
    result_.surrounding_choices = SortedByGroup(branches_.Surrounding());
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
    return std::move(result_);
  }

 private:
  unsigned char At(std::size_t i) const { return i < n_ ? static_cast<unsigned char>(t_[i]) : 0; }

  std::size_t SpliceAt(std::size_t i) const { return diag::SpliceAt(t_, i); }
  std::size_t Logical(std::size_t i) const { return PastSplices(t_, i); }

  Position Here(std::size_t i) const {
    return Position{static_cast<std::uint32_t>(i), line_, static_cast<int>(i - line_start_) + 1};
  }

  LineInfo& Line() { return result_.lines.back(); }

  void StartLine(std::size_t start, bool spliced) {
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
  void AdvanceTo(std::size_t to) {
    for (; i_ < to && i_ < n_; ++i_) {
      if (t_[i_] == '\n') StartLine(i_ + 1, true);
    }
  }

  // Text left out by "#if 0" need not be C: only an unterminated comment
  // there (comments end before directives are read) is a problem.
  void Problem(LexProblemKind kind, Position at) {
    if (Disabled() && kind != LexProblemKind::kUnterminatedComment) return;
    result_.problems.push_back(LexProblem{kind, at});
  }

  void Step() {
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
        // The whole run of leading blanks when passing over runs.
        int& indent = Line().indent;
        do {
          const unsigned char b = At(i_);
          if (b == '\t') indent = (indent / kTabWidth + 1) * kTabWidth;
          else if (b != '\r') ++indent;
          ++i_;
        } while (skip_runs_ && i_ < n_ && IsBlank(At(i_)));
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

  // An unspliced newline ends // comments, directives and (unterminated)
  // literals.
  void EndLine() {
    if (state_ == State::kString || state_ == State::kChar) {
      Problem(state_ == State::kString ? LexProblemKind::kUnterminatedString
                                       : LexProblemKind::kUnterminatedChar,
              literal_start_);
      state_ = State::kCode;
    }
    if (state_ == State::kLineComment) state_ = State::kCode;
    if (state_ == State::kCode) EndDirective();
  }

  void EndDirective() {
    if (in_directive_ && directive_is_define_) {
      DropUnpairedMacroBrackets(&result_.brackets, directive_first_bracket_);
      const MacroImbalance shape{static_cast<int>(result_.directives.size()) - 1, macro_brackets_.Opens(),
                                 macro_brackets_.Closes()};
      if (shape.opens != 0 || shape.closes != 0) result_.macro_imbalances.push_back(shape);
      macro_brackets_ = MacroBracketShape();
    }
    in_directive_ = false;
  }

  void ClassifyLine() {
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
      in_directive_ = true;
      directive_first_bracket_ = result_.brackets.size();
      Directive directive;
      directive.line = line_;
      directive.end = Here(i_ + 1);
      result_.directives.push_back(directive);
      line.kind = LineStart::kDirective;
      FollowConditional(i_ + 1);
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

  bool Disabled() const { return branches_.LeftOut(); }
  bool Skipped() const { return branches_.Skipped(); }

  // A directive: the branches follow it (see conditional_branches.h).
  void FollowConditional(std::size_t i) {
    const DirectiveHead head = ReadDirectiveHead(t_, i);
    const int chosen = branches_.ChosenOpen();
    branches_.Follow(head);
    NoteChosenBranch(chosen, branches_.ChosenOpen());
    result_.directives.back().role = RoleOf(head.name);
    directive_is_define_ = head.name == "define";
  }

  // A directive that begins or ends a branch chosen in place of the first.
  void NoteChosenBranch(int before, int after) {
    const auto here = static_cast<std::uint32_t>(line_start_);
    if (after > before) chosen_starts_.push_back(here);
    if (after < before && !chosen_starts_.empty()) {
      result_.chosen_branches.push_back(ScanResult::ByteRange{chosen_starts_.back(), here});
      chosen_starts_.pop_back();
    }
  }

  // Bookkeeping for a byte of code (not blank, not comment).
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

  // Bookkeeping for the code bytes [from, to), none of them blank: the same
  // as NoteCode on each in turn.
  void NoteCodeRun(std::size_t from, std::size_t to) {
    NoteCode(from);
    if (to - from < 2) return;
    Line().last_code = static_cast<std::int64_t>(to - 1);
    Line().last_byte = t_[to - 1];
    if (in_directive_) result_.directives.back().end = Here(to);
    if (in_directive_ || Skipped()) return;
    previous_code_ = t_[to - 2];
    current_code_ = t_[to - 1];
  }

  // The end of the run of bytes from i_ on that `pass` lets by.
  template <typename Pass>
  std::size_t RunEnd(Pass pass) const {
    std::size_t j = i_;
    while (j < n_ && pass(static_cast<unsigned char>(t_[j]))) ++j;
    return j;
  }

  // Whether a comment or literal may pass over c without looking: in a code
  // page 936 text a byte from 0x80 up may pair with the next one.
  bool PassesText(unsigned char c) const { return c < 0x80 || !result_.double_byte_gbk; }

  void StepCode(unsigned char c) {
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
    if (c == '/') {
      const std::size_t j = Logical(i_ + 1);
      if (At(j) == '*' || At(j) == '/') {
        literal_start_ = Here(i_);
        state_ = At(j) == '*' ? State::kBlockComment : State::kLineComment;
        AdvanceTo(j + 1);
        return;
      }
    }
    NoteCode(i_);
    switch (c) {
      case '*': {
        const std::size_t j = Logical(i_ + 1);
        if (At(j) == '/' && j < n_) {
          const std::size_t k = Logical(j + 1);
          // "*/*" and "*//" are a '*' followed by a comment.
          if (At(k) != '*' && At(k) != '/') {
            Problem(LexProblemKind::kStrayCommentEnd, Here(i_));
            AdvanceTo(j + 1);
            return;
          }
        }
        break;
      }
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

  // A C++ raw string at the quote i_ is skipped whole (see raw_string.h).
  // Returns false when the quote begins no raw string.
  bool RawString() {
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

  void Bracket(char c) {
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

  void NotePlace(char c) {
    if (!every_bracket_ || Disabled() || (in_directive_ && !directive_is_define_)) return;
    PlacedBracket placed;
    placed.ch = c;
    placed.at = Here(i_);
    placed.place = in_directive_ ? BracketPlace::kMacroBody
                   : Skipped()   ? BracketPlace::kLaterBranch
                                 : BracketPlace::kCode;
    result_.every_bracket.push_back(placed);
  }

  void StepBlockComment(unsigned char c) {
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
  void StepDoubleByte(unsigned char c) {
    if (result_.double_byte_gbk && IsGbkLead(c) && i_ + 1 < n_ && IsGbkTrail(At(i_ + 1))) {
      i_ += 2;
    } else {
      ++i_;
    }
  }

  void StepLineComment(unsigned char c) {
    if (skip_runs_ && c != '\\' && PassesText(c)) {
      i_ = RunEnd([this](unsigned char b) { return b != '\n' && b != '\\' && PassesText(b); });
      return;
    }
    StepDoubleByte(c);
  }

  void StepLiteral(unsigned char c, char quote) {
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

}  // namespace

ScanResult ScanC(std::string_view text, const ScanOptions& options) { return Scanner(text, true, options).Run(); }

ScanResult ScanCByteByByte(std::string_view text) { return Scanner(text, false).Run(); }

}  // namespace diag
