#include "diagnostics/repair/fix_its.h"

#include "diagnostics/primary_location.h"
#include "diagnostics/scan/c_words.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

std::size_t LineStartOf(std::string_view text, std::size_t offset) {
  while (offset > 0 && text[offset - 1] != '\n') --offset;
  return offset;
}

// Where the line beginning at `start` ends, before its "\r\n" or "\n".
std::size_t ContentEndOf(std::string_view text, std::size_t start) {
  std::size_t end = text.find('\n', start);
  if (end == std::string_view::npos) return text.size();
  if (end > start && text[end - 1] == '\r') --end;
  return end;
}

bool AllBlank(std::string_view text, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    if (!IsBlank(text[i])) return false;
  }
  return true;
}

std::string_view IndentOfLine(std::string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && IsBlank(text[end])) ++end;
  return text.substr(start, end - start);
}

// The line end of the line that ends right before `line_start`, or of the
// text's first line when there is none before; "\n" for a text without one.
std::string LineEndBefore(std::string_view text, std::size_t line_start) {
  std::size_t nl = line_start > 0 ? line_start - 1 : text.find('\n');
  if (nl == std::string_view::npos || nl >= text.size()) return "\n";
  return nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

FixIt InsertAt(std::size_t at, std::string text, char bracket) {
  FixIt fix;
  fix.begin = fix.end = static_cast<std::uint32_t>(at);
  fix.text = std::move(text);
  fix.bracket = bracket;
  return fix;
}

FixIt Removal(std::size_t begin, std::size_t end, char bracket) {
  FixIt fix;
  fix.begin = static_cast<std::uint32_t>(begin);
  fix.end = static_cast<std::uint32_t>(end);
  fix.bracket = bracket;
  fix.removes = true;
  return fix;
}

// Takes out the closer at `at`, with its line when nothing else stands on it.
FixIt RemoveCloser(std::string_view text, std::size_t at, char bracket) {
  const std::size_t start = LineStartOf(text, at);
  const std::size_t content_end = ContentEndOf(text, start);
  if (AllBlank(text, start, at) && AllBlank(text, at + 1, content_end)) {
    const std::size_t nl = text.find('\n', start);
    if (nl != std::string_view::npos) return Removal(start, nl + 1, bracket);
  }
  return Removal(at, at + 1, bracket);
}

// Takes out the opener at `at` with the blanks after it on its line, or
// with its line when it stands alone there.
FixIt RemoveOpener(std::string_view text, std::size_t at, char bracket) {
  const std::size_t start = LineStartOf(text, at);
  if (AllBlank(text, start, at) && AllBlank(text, at + 1, ContentEndOf(text, start))) {
    const std::size_t nl = text.find('\n', start);
    if (nl != std::string_view::npos) return Removal(start, nl + 1, bracket);
  }
  std::size_t end = at + 1;
  while (end < text.size() && IsBlank(text[end])) ++end;
  return Removal(at, end, bracket);
}

// A '}' for the block opened at `opener`, placed before the code at `hint`
// (or on the blank line at `hint`), indented as the line starting at
// `indent_line`.
FixIt CloseBlock(std::string_view text, std::size_t opener, std::size_t hint, std::size_t indent_line) {
  const std::size_t hint_line = LineStartOf(text, hint);
  const std::string indent(IndentOfLine(text, indent_line));
  if (!AllBlank(text, hint_line, hint)) {
    if (hint == text.size()) {
      return InsertAt(hint, LineEndBefore(text, hint_line) + indent + "}", '}');
    }
    return InsertAt(hint, "}", '}');
  }
  // The topmost of the blank lines right above the hint's line (and the
  // hint's own, when it is blank), within the block.
  const std::size_t block_line = LineStartOf(text, opener);
  std::size_t top = hint_line;
  while (top > block_line + 1) {
    const std::size_t above = LineStartOf(text, top - 1);
    if (above <= block_line || !AllBlank(text, above, ContentEndOf(text, above))) break;
    top = above;
  }
  const std::size_t content_end = ContentEndOf(text, top);
  const bool blank = top < hint_line || AllBlank(text, top, content_end);
  if (blank && text.substr(top, content_end - top) == indent && !indent.empty()) {
    return InsertAt(content_end, "}", '}');
  }
  return InsertAt(top, indent + "}" + LineEndBefore(text, top), '}');
}

// A '{' for a closer, placed after the code that ends at `hint`.
FixIt OpenBlock(std::string_view text, std::size_t hint, char bracket) {
  const char opener = PartnerOf(bracket);
  if (hint < text.size() && IsBlank(text[hint]) && hint + 1 <= text.size() &&
      (hint + 1 == text.size() || text[hint + 1] == '\n' || text[hint + 1] == '\r')) {
    return InsertAt(hint + 1, std::string(1, opener), opener);
  }
  return InsertAt(hint, std::string(" ") + opener, opener);
}

// Whether the code that ends before `hint` ends a statement or a block
// (';' or '}') and the next code after it (past comments and directive
// lines) is the '}' at `closer`: a '{' there would enclose nothing.
bool NothingToEnclose(std::string_view text, std::size_t hint, std::size_t closer) {
  std::size_t code_end = hint;
  while (code_end > 0 && (IsBlank(text[code_end - 1]) || text[code_end - 1] == '\n' || text[code_end - 1] == '\r')) {
    --code_end;
  }
  if (code_end == 0 || (text[code_end - 1] != '}' && text[code_end - 1] != ';') || closer < code_end) return false;
  std::size_t i = code_end;
  while (i < closer) {
    const char c = text[i];
    if (IsBlank(c) || c == '\n' || c == '\r') {
      ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string_view::npos ? text.size() : end + 2;
    } else if ((c == '/' && i + 1 < text.size() && text[i + 1] == '/') ||
               (c == '#' && AllBlank(text, LineStartOf(text, i), i))) {
      const std::size_t feed = text.find('\n', i);
      i = feed == std::string_view::npos ? text.size() : feed + 1;
    } else {
      return false;
    }
  }
  return i == closer;
}

// Two braces in a row on a line ("if (x) { {"): the first is one too many.
bool DoubledOnItsLine(std::string_view text, std::size_t opener, std::size_t hint) {
  return opener < hint && hint < text.size() && text[hint] == '{' && AllBlank(text, opener + 1, hint);
}

// `p` moved to `offset` of `text`.
void MoveTo(Position* p, std::size_t offset, std::string_view text) {
  const std::size_t from = offset < p->offset ? offset : p->offset;
  const std::size_t to = offset < p->offset ? p->offset : offset;
  int lines = 0;
  for (std::size_t i = from; i < to; ++i) lines += text[i] == '\n' ? 1 : 0;
  p->line += offset < p->offset ? -lines : lines;
  p->offset = static_cast<std::uint32_t>(offset);
  p->column = static_cast<int>(offset - LineStartOf(text, offset)) + 1;
}


// Whether `code` holds a ',' outside its parentheses and brackets (the
// items of a row, not a call's arguments).
bool HasTopLevelComma(std::string_view code) {
  int depth = 0;
  for (const char c : code) {
    if (c == '(' || c == '[') ++depth;
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == ',' && depth == 0) return true;
  }
  return false;
}

// Whether a '{' placed at `hint`, for the '}' at `closer`, would begin the
// '}''s own line and make a block of nothing but that line's code: with no
// statement in it ("/}"), or right before another '}' ("return 0;}" over
// the function's own "}"). No head's body begins so: the '}' is one too
// many.
bool BlockOfItsOwnLine(std::string_view text, std::size_t hint, std::size_t closer) {
  const std::size_t line = LineStartOf(text, closer);
  if (hint < line || hint >= closer || !AllBlank(text, line, hint)) return false;
  std::size_t next = closer + 1;
  while (next < text.size() && (IsBlank(text[next]) || text[next] == '\n' || text[next] == '\r')) ++next;
  const char after = next < text.size() ? text[next] : '\0';
  // A row of a table or an initializer ("  1, 2},") lost its '{' there.
  const std::string_view inside = text.substr(hint, closer - hint);
  if (after == ',' || after == ';' || after == ')' || HasTopLevelComma(inside)) return false;
  return inside.find(';') == std::string_view::npos || after == '}';
}

void MakeOneTooMany(Diagnostic* d) {
  d->one_too_many = true;
  d->has_hint = false;
  d->hint = Position{};
}

}  // namespace

void ChooseRepair(Diagnostic* d, std::string_view text) {
  const std::size_t at = d->at.offset;
  // A '{' that no code follows, comments and blanks aside, encloses nothing.
  if (d->kind == DiagnosticKind::kNeverClosed && d->bracket == '{' && !d->has_other && at < text.size() &&
      text[at] == '{' && NextCode(text, at + 1) == text.size()) {
    MakeOneTooMany(d);
    d->encloses_nothing = true;
    return;
  }
  if (!FixComesFirst(*d) || at >= text.size() || text[at] != d->bracket || d->hint.offset > text.size()) return;
  const std::size_t hint = d->hint.offset;
  if (d->kind == DiagnosticKind::kUnmatchedCloser && d->bracket == '}') {
    if (NothingToEnclose(text, hint, at) || BlockOfItsOwnLine(text, hint, at)) MakeOneTooMany(d);
    return;
  }
  if (d->kind != DiagnosticKind::kNeverClosed || d->bracket != '{') return;
  if (DoubledOnItsLine(text, at, hint)) {
    MakeOneTooMany(d);
    return;
  }
  // Closed right where it stands, an empty block: the guess took the '{'
  // for one too many (placement_idioms.h).
  if (hint == at + 1) {
    MakeOneTooMany(d);
    d->before_heads_paren = AfterStatementKeyword(text, at);
    d->heads_nothing = !d->before_heads_paren;
    return;
  }
  // A '}' put on a blank line above the guess's line: the guess names it.
  const std::optional<FixIt> fix = FixItFor(*d, text);
  if (fix && LineStartOf(text, fix->begin) != LineStartOf(text, hint)) MoveTo(&d->hint, fix->begin, text);
}

std::optional<FixIt> FixItFor(const Diagnostic& d, std::string_view text) {
  const std::size_t at = d.at.offset;
  // A "*/" outside any comment is taken out: what is left of a comment
  // removed, or of one closed twice.
  if (d.kind == DiagnosticKind::kStrayCommentEnd) {
    if (text.substr(at, 2) != "*/") return std::nullopt;  // not this text's diagnostic
    return Removal(at, at + 2, kCommentEndMark);
  }
  if (at >= text.size() || text[at] != d.bracket) return std::nullopt;  // not this text's diagnostic
  const bool placed = FixComesFirst(d) && d.hint.offset <= text.size();
  const std::size_t hint = d.hint.offset;
  switch (d.kind) {
    case DiagnosticKind::kNeverClosed:
      if (d.one_too_many) return RemoveOpener(text, at, d.bracket);
      if (!placed) return std::nullopt;
      if (d.bracket == '{') {
        // Indented as the line of its statement's head (as the search for it
        // judged), else as the line of the '{'.
        const bool known = d.block_line_start <= at && d.block_line_start == LineStartOf(text, d.block_line_start);
        return CloseBlock(text, at, hint, known ? d.block_line_start : LineStartOf(text, at));
      }
      return InsertAt(hint, std::string(1, PartnerOf(d.bracket)), PartnerOf(d.bracket));
    case DiagnosticKind::kUnmatchedCloser:
      if (!placed) return RemoveCloser(text, at, d.bracket);
      if (d.bracket == '}') return OpenBlock(text, hint, d.bracket);
      return InsertAt(hint, std::string(1, PartnerOf(d.bracket)), PartnerOf(d.bracket));
    default:
      return std::nullopt;
  }
}

bool FixItOnShownLine(const Diagnostic& d, const FixIt& fix, std::string_view text) {
  const std::size_t shown = PrimaryLocation(d).offset;
  const auto clamp = [&text](std::size_t offset) { return offset < text.size() ? offset : text.size(); };
  return LineStartOf(text, clamp(fix.begin)) == LineStartOf(text, clamp(shown));
}

std::string FixItTitle(const FixIt& fix, Lang lang) {
  const std::string quoted =
      fix.bracket == kCommentEndMark ? std::string("'*/'") : std::string("'") + fix.bracket + "'";
  if (lang == Lang::kChinese) return (fix.removes ? "删除 " : "插入 ") + quoted;
  return (fix.removes ? "Remove " : "Insert ") + quoted;
}

std::string ApplyFixIt(std::string_view text, const FixIt& fix) {
  std::string out;
  out.reserve(text.size() + fix.text.size());
  out.append(text.substr(0, fix.begin));
  out.append(fix.text);
  out.append(text.substr(fix.end));
  return out;
}

}  // namespace diag
