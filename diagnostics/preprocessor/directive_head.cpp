#include "diagnostics/preprocessor/directive_head.h"

#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

bool IsBlankInLine(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Reads a directive's line from a position on, past blanks and comments
// that end on the line.
class LineReader {
 public:
  LineReader(std::string_view text, std::size_t at) : t_(text), i_(at) {
    const std::size_t feed = text.find('\n', at);
    end_ = feed == std::string_view::npos ? text.size() : feed;
  }

  // Passes blanks and "/* */" comments; true unless a comment goes on
  // past the line (the directive then goes on after it).
  bool SkipBlanks() {
    for (;;) {
      while (i_ < end_ && IsBlankInLine(t_[i_])) ++i_;
      if (!Looking("/*")) return true;
      const std::size_t close = t_.find("*/", i_ + 2);
      if (close == std::string_view::npos || close + 2 > end_) return false;
      i_ = close + 2;
    }
  }

  // Whether nothing but blanks and comments is left on the line.
  bool AtEnd() { return SkipBlanks() && (i_ == end_ || Looking("//")); }

  bool Looking(std::string_view s) const { return t_.substr(i_, end_ - i_).substr(0, s.size()) == s; }
  bool Take(std::string_view s) {
    if (!Looking(s)) return false;
    i_ += s.size();
    return true;
  }

  // The identifier at the current place, taken; empty when none.
  std::string_view Word() {
    const std::size_t from = i_;
    if (i_ < end_ && IsIdentStart(static_cast<unsigned char>(t_[i_]))) {
      while (i_ < end_ && IsIdentChar(static_cast<unsigned char>(t_[i_]))) ++i_;
    }
    return t_.substr(from, i_ - from);
  }

  // The digits at the current place, taken, when a number of digits alone
  // stands there ("0x1" and "1e3" are not).
  std::string_view Digits() {
    std::size_t j = i_;
    while (j < end_ && t_[j] >= '0' && t_[j] <= '9') ++j;
    if (j == i_ || (j < end_ && IsIdentChar(static_cast<unsigned char>(t_[j])))) return {};
    const std::string_view digits = t_.substr(i_, j - i_);
    i_ = j;
    return digits;
  }

  // The rest of the line, and whether a splice continues it.
  std::string_view Rest() const { return t_.substr(i_, end_ - i_); }
  bool Spliced() const {
    std::size_t j = end_;
    if (j > i_ && t_[j - 1] == '\r') --j;
    return j > i_ && t_[j - 1] == '\\';
  }

 private:
  std::string_view t_;
  std::size_t i_;
  std::size_t end_;
};

// A literal that decides its condition: alone, or "0 && ..." / "1 || ..."
// with no operator binding more loosely after it.
Known LiteralValue(LineReader* line) {
  const std::string_view digits = line->Digits();
  if (digits.empty()) return Known::kUnknown;
  const bool zero = digits.find_first_not_of('0') == std::string_view::npos;
  const Known value = zero ? Known::kFalse : Known::kTrue;
  if (line->AtEnd()) return value;
  if (line->Spliced()) return Known::kUnknown;
  const std::string_view rest = line->Rest();
  if (rest.find('?') != std::string_view::npos) return Known::kUnknown;
  if (zero && line->Take("&&") && rest.find("||") == std::string_view::npos) return value;
  if (!zero && line->Take("||")) return value;
  return Known::kUnknown;
}

// "defined X", "defined(X)", "!defined ( X )" alone: the macro and whether
// the condition asks that it be defined.
void ReadDefinedTest(LineReader* line, DirectiveHead* head) {
  const bool negated = line->Take("!");
  if (negated && !line->SkipBlanks()) return;
  if (line->Word() != "defined" || !line->SkipBlanks()) return;
  const bool parenthesized = line->Take("(");
  if (parenthesized && !line->SkipBlanks()) return;
  const std::string_view macro = line->Word();
  if (macro.empty()) return;
  if (parenthesized && !(line->SkipBlanks() && line->Take(")"))) return;
  if (!line->AtEnd()) return;
  head->macro = macro;
  head->tests_defined = !negated;
}

}  // namespace

DirectiveHead ReadDirectiveHead(std::string_view text, std::size_t after_hash) {
  LineReader line(text, after_hash);
  DirectiveHead head;
  line.SkipBlanks();
  head.name = line.Word();
  if (!line.SkipBlanks()) return head;
  const std::string_view name = head.name;
  if (name.substr(0, 2) == "if") {
    head.about_cplusplus = line.Rest().find("__cplusplus") != std::string_view::npos;
  }
  if (name == "if" || name == "elif") {
    LineReader test = line;
    head.value = LiteralValue(&line);
    if (head.value == Known::kUnknown) ReadDefinedTest(&test, &head);
  } else if (name == "ifdef" || name == "ifndef" || name == "define" || name == "undef") {
    head.macro = line.Word();
    head.tests_defined = name != "ifndef";
  }
  return head;
}

}  // namespace diag
