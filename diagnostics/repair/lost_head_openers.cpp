// The shapes after a statement head (lost_head_openers.h): Add tries them
// in turn, each naming the place of the lost '{' when the text has its
// shape; the first that fits decides, and a head that fits none takes the
// brace at its end, or before its body where braces stand on lines of
// their own.
#include "diagnostics/repair/lost_head_openers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

// Lines that hold anything but blanks and comments: per line (0-based),
// the last such line up to it, or -1.
std::vector<int> LastWrittenLines(const ScanResult& scan) {
  std::vector<int> last(scan.lines.size(), -1);
  int seen = -1;
  for (std::size_t l = 0; l < scan.lines.size(); ++l) {
    const LineStart k = scan.lines[l].kind;
    if (k != LineStart::kBlank && k != LineStart::kComment && k != LineStart::kInsideComment) {
      seen = static_cast<int>(l);
    }
    last[l] = seen;
  }
  return last;
}

// Whether the text mostly puts the braces of its statements (not of its
// functions, at column 1) on lines of their own, as Allman and GNU do.
bool OwnLineBraces(const ScanResult& scan) {
  int own = 0;
  int ending = 0;
  for (const BracketToken& t : scan.brackets) {
    if (t.ch != '{' || t.in_directive || t.after != ')' || CulpritBasis::IsInitializer(t)) continue;
    if (scan.lines[static_cast<std::size_t>(t.at.line - 1)].indent == 0) continue;
    ++(t.first_on_line ? own : ending);
  }
  return own > ending;
}

// The names of an old-style parameter list ("a, b, c"); none when any
// item is more than a name (a prototype's "int a").
std::vector<std::string_view> ParameterNames(std::string_view list) {
  std::vector<std::string_view> names;
  std::size_t i = 0;
  while (i <= list.size()) {
    std::size_t comma = list.find(',', i);
    if (comma == std::string_view::npos) comma = list.size();
    std::string_view item = list.substr(i, comma - i);
    while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front())) != 0) item.remove_prefix(1);
    while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back())) != 0) item.remove_suffix(1);
    if (item.empty() || std::isdigit(static_cast<unsigned char>(item.front())) != 0 ||
        !std::all_of(item.begin(), item.end(), [](char c) { return IsIdentChar(static_cast<unsigned char>(c)); })) {
      return {};
    }
    names.push_back(item);
    i = comma + 1;
  }
  return names;
}

// Whether `code` holds `name` as a word of its own.
bool NamesWord(std::string_view code, std::string_view name) {
  for (std::size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
    const bool before = at > 0 && IsIdentChar(static_cast<unsigned char>(code[at - 1]));
    const std::size_t after = at + name.size();
    if (!before && !(after < code.size() && IsIdentChar(static_cast<unsigned char>(code[after])))) return true;
  }
  return false;
}

}  // namespace

LostHeadOpeners::LostHeadOpeners(const CulpritBasis& basis)
    : b_(basis), last_written_(LastWrittenLines(basis.scan)), own_line_braces_(OwnLineBraces(basis.scan)) {}

// The '{' of the '}' token `i` lost after the statement head that begins
// on line `head` (0-based), by the shapes of what follows the head.
void LostHeadOpeners::Add(std::size_t i, int head, std::vector<BraceCandidate>* out_candidates) const {
  const BracketToken& u = b_.scan.brackets[i];
  // The brackets of each line, to follow a statement head's parentheses.
  const std::vector<std::size_t>& first_of_line = b_.first_of_line;
  std::vector<BraceCandidate>& out = *out_candidates;
  const std::int64_t partner = b_.PartnerOffset(i);
  if (AddAfterCaseLabel(u, head, partner, &out)) return;
  if (partner >= static_cast<std::int64_t>(b_.scan.lines[static_cast<std::size_t>(head)].start)) {
    AddInsideLoneBrace(i, head, &out);
    return;
  }
  if (AddAtBranchStart(u, head, &out)) return;

  // The head ends where its parentheses close: "if (a &&\n    b)".
  int end = head + 1;  // 1-based
  int depth = 0;
  bool has_brace = false;
  for (;;) {
    for (std::size_t k = first_of_line[static_cast<std::size_t>(end)];
         k < first_of_line[static_cast<std::size_t>(end) + 1]; ++k) {
      const BracketToken& b = b_.scan.brackets[k];
      if (b.in_directive) return;
      if (b.ch == '(' || b.ch == '[') ++depth;
      if (b.ch == ')' || b.ch == ']') --depth;
      if (b.ch == '{') has_brace = true;
    }
    if (depth <= 0 || end + 1 >= u.at.line) break;
    ++end;
  }
  if (AddAfterOldStyleParameters(u, end, &out)) return;
  if (AddAfterFinishedHead(u, end, &out)) return;
  const LineInfo& line = b_.Line(end);
  BraceCandidate c;
  c.insertion.ch = '{';
  const int body = b_.code_lines.NextAtMost(end - 1, IndentIndex::kSkip - 1);  // 0-based
  if (own_line_braces_ && !has_brace && body >= 0 && body + 1 < u.at.line) {
    // Where braces stand on lines of their own, the lost one stood
    // just before the body: after a label or a directive in between.
    // A head that ends with its ')' takes the brace before the labels
    // that follow it ("switch (c)\n  {\n  case 1:").
    const std::size_t last = b_.first_of_line[static_cast<std::size_t>(end) + 1];
    const bool paren_head = last > b_.first_of_line[static_cast<std::size_t>(end)] &&
                            b_.scan.brackets[last - 1].ch == ')' &&
                            static_cast<std::int64_t>(b_.scan.brackets[last - 1].at.offset) == line.last_code;
    c.insertion.at = OwnLinePlace(body, paren_head ? end - 1 : -1);
  } else {
    const std::uint32_t offset =
        line.last_code >= 0 ? static_cast<std::uint32_t>(line.last_code + 1) : line.start;
    c.insertion.at = b_.At(offset, end);
  }
  c.strong = !has_brace;
  c.source_offset = u.at.offset;
  out.push_back(c);
}

// A brace on a line of its own went just before the block's first line
// `body` (0-based): at the end of the last line before it that holds more
// than comments (a label, a directive, the end of the statement before),
// or before the labels that follow line `head` (0-based, -1 for none).
Position LostHeadOpeners::OwnLinePlace(int body, int head) const {
  constexpr int kMaxLabels = 16;
  int l = body > 0 ? last_written_[static_cast<std::size_t>(body - 1)] : -1;
  for (int k = 0; k < kMaxLabels && head >= 0 && l > head &&
                  b_.scan.lines[static_cast<std::size_t>(l)].kind == LineStart::kLabel;
       ++k) {
    l = last_written_[static_cast<std::size_t>(l - 1)];
  }
  if (l < 0) return b_.At(static_cast<std::uint32_t>(b_.scan.lines[static_cast<std::size_t>(body)].first_code), body + 1);
  const LineInfo& info = b_.scan.lines[static_cast<std::size_t>(l)];
  const std::uint32_t offset = info.last_code >= 0 ? static_cast<std::uint32_t>(info.last_code + 1) : info.start;
  return b_.At(offset, l + 1);
}

// "{" alone on the line above a deeper '}' that closes it: the '}' closes
// a block of its own inside, whose brace went before its first line
// ("{\n  case 1:\n    {" or a block right after a function's brace).
// Not where closers stand at their blocks' lines: there a '}' at the
// brace's block's lines is that block's own (a block statement "{" after
// any statement, "do { ... } while (c);\n\t{\n\t\ta;\n\t\t}").
void LostHeadOpeners::AddInsideLoneBrace(std::size_t i, int head, std::vector<BraceCandidate>* out) const {
  const BracketToken& u = b_.scan.brackets[i];
  const auto line = static_cast<std::size_t>(head) + 1;
  const std::size_t k = b_.first_of_line[line];
  if (k + 1 != b_.first_of_line[line + 1]) return;
  const BracketToken& open = b_.scan.brackets[k];
  if (open.ch != '{' || !open.first_on_line || open.in_directive) return;
  if (b_.PartnerOffset(i) != static_cast<std::int64_t>(open.at.offset)) return;
  const int width = b_.Line(u.at.line).indent;
  if (b_.scan.lines[static_cast<std::size_t>(head)].indent >= width) return;
  if (b_.closers_at_body && std::abs(b_.CloserIndent(open, u.at.line) - width) <= 1) return;
  const int body = b_.code_lines.NextAtMost(head, IndentIndex::kSkip - 1);
  if (body < 0 || body + 1 >= u.at.line) return;
  AddStrongOpener(u, OwnLinePlace(body), out);
}

// A head whose block, a '{' on the next line, closes before the '}'
// ("if (x)\n  {\n  }\n  ..."): the head is done, and the lost brace
// began a block after it, on a line of its own before the lines that
// follow that block. `end` is the head's last line (from 1).
bool LostHeadOpeners::AddAfterFinishedHead(const BracketToken& u, int end,
                                           std::vector<BraceCandidate>* out) const {
  const int next = b_.code_lines.NextAtMost(end - 1, IndentIndex::kSkip - 1);  // 0-based
  if (next < 0 || next + 1 >= u.at.line) return false;
  const std::size_t k = b_.first_of_line[static_cast<std::size_t>(next) + 1];
  if (k >= b_.scan.brackets.size()) return false;
  const BracketToken& open = b_.scan.brackets[k];
  if (open.ch != '{' || !open.first_on_line || open.at.line != next + 1 || CulpritBasis::IsInitializer(open)) {
    return false;
  }
  const int p = b_.base.partner[k];
  if (p == BracketProblem::kNone || IsInsertion(p)) return false;
  const BracketToken& close = b_.scan.brackets[static_cast<std::size_t>(p)];
  if (close.at.line >= u.at.line) return false;
  const int body = b_.code_lines.NextAtMost(close.at.line - 1, IndentIndex::kSkip - 1);
  if (body < 0 || body + 1 >= u.at.line) return false;
  AddStrongOpener(u, OwnLinePlace(body), out);
  return true;
}

// A '}' inside a branch of a conditional whose head line lies before the
// branch began: the branch holds its block whole (branches are
// alternatives), so the '{' was lost where the branch begins, after its
// "#else" or "#if" line.
bool LostHeadOpeners::AddAtBranchStart(const BracketToken& u, int head,
                                       std::vector<BraceCandidate>* out) const {
  const int d = b_.last_conditional[static_cast<std::size_t>(u.at.line - 1)];
  if (d < 0) return false;
  const Directive& directive = b_.scan.directives[static_cast<std::size_t>(d)];
  if (directive.role == Directive::Role::kEndsConditional || directive.line - 1 <= head) return false;
  AddStrongOpener(u, directive.end, out);
  return true;
}

// "case 2: {" that lost its '{', after the block of the case before: a
// case label at the '}''s indentation between that block's '}' and this
// one; the brace went at the end of the label's line.
bool LostHeadOpeners::AddAfterCaseLabel(const BracketToken& u, int head, std::int64_t partner,
                                        std::vector<BraceCandidate>* out) const {
  const int width = b_.Line(u.at.line).indent;
  const LineInfo& h = b_.scan.lines[static_cast<std::size_t>(head)];
  if (h.kind != LineStart::kCloseBrace || h.indent != width) return false;
  const int label = b_.labels.PrevAtMost(u.at.line - 1, width);
  if (label <= head) return false;
  const LineInfo& at = b_.scan.lines[static_cast<std::size_t>(label)];
  if (at.indent != width || partner >= static_cast<std::int64_t>(at.start)) return false;
  const auto line = static_cast<std::size_t>(label) + 1;
  for (std::size_t k = b_.first_of_line[line]; k < b_.first_of_line[line + 1]; ++k) {
    if (b_.scan.brackets[k].ch == '{') return false;
  }
  AddStrongOpener(u, b_.At(static_cast<std::uint32_t>(at.last_code + 1), label + 1), out);
  return true;
}

// An old-style definition ("int f(a, b)\n    int a;\n    char *b;\n{"):
// the lost '{' of a function at the margin follows the declarations of
// its parameters, the lines after the header that end with ';' and name
// one of the names of its parentheses. `end` is the header's last line.
bool LostHeadOpeners::AddAfterOldStyleParameters(const BracketToken& u, int end,
                                                 std::vector<BraceCandidate>* out) const {
  const LineInfo& header = b_.Line(end);
  if (u.at.column != 1 || header.indent != 0 || header.last_code < 0) return false;
  const std::size_t last = b_.first_of_line[static_cast<std::size_t>(end) + 1];
  if (last == b_.first_of_line[static_cast<std::size_t>(end)]) return false;
  const BracketToken& close = b_.scan.brackets[last - 1];
  if (close.ch != ')' || static_cast<std::int64_t>(close.at.offset) != header.last_code) return false;
  const int open = b_.base.partner[last - 1];
  if (open == BracketProblem::kNone || IsInsertion(open)) return false;
  const std::vector<std::string_view> names =
      ParameterNames(b_.text.substr(b_.scan.brackets[static_cast<std::size_t>(open)].at.offset + 1,
                                    close.at.offset - b_.scan.brackets[static_cast<std::size_t>(open)].at.offset - 1));
  if (names.empty()) return false;
  // Each declaration names a parameter not declared yet, and assigns
  // nothing ("int c = a;" and "return a;" begin the body).
  std::vector<bool> seen(names.size(), false);
  int declared = -1;  // 0-based
  for (int l = end; l + 1 < u.at.line; ++l) {
    const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(l)];
    if (line.kind == LineStart::kBlank || line.kind == LineStart::kComment) continue;
    if (line.kind != LineStart::kCode || line.first_code < 0 || b_.text[static_cast<std::size_t>(line.last_code)] != ';') break;
    const std::string_view code = b_.text.substr(static_cast<std::size_t>(line.first_code),
                                                 static_cast<std::size_t>(line.last_code - line.first_code));
    if (code.find('=') != std::string_view::npos || NamesWord(code, "return")) break;
    bool names_new = false;
    for (std::size_t k = 0; k < names.size(); ++k) {
      if (!seen[k] && NamesWord(code, names[k])) seen[k] = names_new = true;
    }
    if (!names_new) break;
    declared = l;
  }
  if (declared < 0) return false;
  const LineInfo& line = b_.scan.lines[static_cast<std::size_t>(declared)];
  AddStrongOpener(u, b_.At(static_cast<std::uint32_t>(line.last_code + 1), declared + 1), out);
  return true;
}

}  // namespace diag
