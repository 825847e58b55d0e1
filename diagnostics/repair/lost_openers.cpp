#include "diagnostics/repair/culprit_basis.h"
#include "diagnostics/repair/lost_keyword_openers.h"
#include "diagnostics/repair/lost_row_openers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

class LostOpeners {
 public:
  explicit LostOpeners(const CulpritBasis& basis)
      : b_(basis),
        last_written_(LastWrittenLines(basis.scan)),
        rows_(basis),
        keywords_(basis),
        own_line_braces_(OwnLineBraces(basis.scan)),
        first_opener_(FirstOpener(basis.scan)) {}

  std::vector<BraceCandidate> Find() const {
    std::vector<BraceCandidate> out;
    keywords_.AddAfterLinkageSpecifications(&out);
    for (std::size_t i = 0; i < b_.scan.brackets.size(); ++i) {
      const BracketToken& u = b_.scan.brackets[i];
      if (u.ch != '}' || u.in_directive) continue;
      keywords_.Add(i, &out);
      if (!u.first_on_line) {
        if ((i < first_opener_ || EndsOneExpression(i)) && !u.in_parens && b_.PartnerOffset(i) < 0) {
          AddAtTextStart(u, &out);
        }
        AddLostStatementExpressionOpener(i, &out);
        rows_.Add(i, &out);
        AddBeforeLastItem(i, &out);  // after a row's own guess: a row begins before its items
        continue;
      }
      const int width = b_.Line(u.at.line).indent;
      // Where braces stand at their blocks' indentation, the head is the
      // last line left of the '}'.
      int head = b_.indented_braces && width > 0 ? b_.code_lines.PrevAtMost(u.at.line - 1, width - 1)
                                                 : b_.code_lines.PrevAtMost(u.at.line - 1, width);  // 0-based
      if (head < 0) continue;
      // A '}' indented like the block's own lines (Whitesmiths style) closes
      // the block of the last line left of it. A statement's head at the
      // '}''s indentation that has no body yet ("for (...)" over a body
      // never opened) may have lost it too: both are tried.
      if (b_.scan.lines[static_cast<std::size_t>(head)].indent == width &&
          b_.code_lines.PrevAtMost(u.at.line - 1, IndentIndex::kSkip - 1) == head &&
          b_.scan.lines[static_cast<std::size_t>(head)].kind == LineStart::kCode) {
        const int unfinished = b_.EndsWithHead(head) ? head : -1;
        head = b_.code_lines.PrevAtMost(u.at.line - 1, width - 1);
        if (unfinished >= 0) AddAfterHead(i, unfinished, &out);
        if (head < 0) continue;
      }
      AddAfterHead(i, head, &out);
    }
    std::stable_sort(out.begin(), out.end(), [](const BraceCandidate& a, const BraceCandidate& b) {
      return a.insertion.at.offset < b.insertion.at.offset;
    });
    // Rules that agree on a place name it once.
    std::vector<BraceCandidate> unique;
    for (const BraceCandidate& c : out) {
      if (!unique.empty() && unique.back().insertion.at.offset == c.insertion.at.offset &&
          unique.back().strong == c.strong) {
        unique.back().doubled = unique.back().doubled || c.doubled;
        unique.back().always_tried = unique.back().always_tried || c.always_tried;
        continue;
      }
      unique.push_back(c);
    }
    return unique;
  }

  // The '{' of the '}' token `i` lost after the statement head that begins
  // on line `head` (0-based), by the shapes of what follows the head.
  void AddAfterHead(std::size_t i, int head, std::vector<BraceCandidate>* out_candidates) const {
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

  // Lines that hold anything but blanks and comments: per line (0-based),
  // the last such line up to it, or -1.
  static std::vector<int> LastWrittenLines(const ScanResult& scan) {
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
  static bool OwnLineBraces(const ScanResult& scan) {
    int own = 0;
    int ending = 0;
    for (const BracketToken& t : scan.brackets) {
      if (t.ch != '{' || t.in_directive || t.after != ')' || CulpritBasis::IsInitializer(t)) continue;
      if (scan.lines[static_cast<std::size_t>(t.at.line - 1)].indent == 0) continue;
      ++(t.first_on_line ? own : ending);
    }
    return own > ending;
  }

  // A brace on a line of its own went just before the block's first line
  // `body` (0-based): at the end of the last line before it that holds more
  // than comments (a label, a directive, the end of the statement before),
  // or before the labels that follow line `head` (0-based, -1 for none).
  Position OwnLinePlace(int body, int head = -1) const {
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
  void AddInsideLoneBrace(std::size_t i, int head, std::vector<BraceCandidate>* out) const {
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
  bool AddAfterFinishedHead(const BracketToken& u, int end, std::vector<BraceCandidate>* out) const {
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
  bool AddAtBranchStart(const BracketToken& u, int head, std::vector<BraceCandidate>* out) const {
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
  bool AddAfterCaseLabel(const BracketToken& u, int head, std::int64_t partner,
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

  static std::size_t FirstOpener(const ScanResult& scan) {
    for (std::size_t i = 0; i < scan.brackets.size(); ++i) {
      if (scan.brackets[i].ch == '{' && !scan.brackets[i].in_directive) return i;
    }
    return scan.brackets.size();
  }

  // A '}' that ends a line's code with no '{' anywhere before it (a macro's
  // body "{ int t = a; \\\n  a = b; b = t; }" read on its own): the
  // brace went at the start of the text.
  // Whether bracket i is the text's last, no statement ends before it and
  // no brace opens on the first line (an initializer's body "{n, f, {0} }"
  // read on its own, not a table whose first row lost its brace).
  bool EndsOneExpression(std::size_t i) const {
    const BracketToken& u = b_.scan.brackets[i];
    if (i + 1 != b_.scan.brackets.size()) return false;
    if (!b_.scan.semicolons.empty() && b_.scan.semicolons.front().offset < u.at.offset) return false;
    const int first = b_.code_lines.NextAtMost(-1, IndentIndex::kSkip - 1);  // 0-based
    if (first < 0) return false;
    for (std::size_t k = b_.first_of_line[static_cast<std::size_t>(first) + 1];
         k < b_.first_of_line[static_cast<std::size_t>(first) + 2]; ++k) {
      if (b_.scan.brackets[k].ch == '{') return false;
    }
    return true;
  }

  void AddAtTextStart(const BracketToken& u, std::vector<BraceCandidate>* out) const {
    const int first = b_.code_lines.NextAtMost(-1, IndentIndex::kSkip - 1);  // 0-based
    if (first < 0 || first + 1 > u.at.line) return;
    BraceCandidate c;
    c.insertion.ch = '{';
    c.insertion.at = b_.At(static_cast<std::uint32_t>(b_.scan.lines[static_cast<std::size_t>(first)].first_code), first + 1);
    c.strong = true;
    c.doubled = true;  // tried first: nothing earlier can be the place
    c.source_offset = u.at.offset;
    out->push_back(c);
  }

  // "({ int t = x; t; })" that lost its '{': a '}' right before the ')'
  // of a '(' that no '{' follows; the brace went just after the '('.
  void AddLostStatementExpressionOpener(std::size_t i, std::vector<BraceCandidate>* out) const {
    const BracketToken& u = b_.scan.brackets[i];
    if (i + 1 >= b_.scan.brackets.size()) return;
    const BracketToken& close = b_.scan.brackets[i + 1];
    if (close.ch != ')' || close.at.line != u.at.line || close.in_directive) return;
    const int p = b_.base.partner[i + 1];
    if (p == BracketProblem::kNone || IsInsertion(p)) return;
    const auto k = static_cast<std::size_t>(p);
    const BracketToken& open = b_.scan.brackets[k];
    if (open.ch != '(' || b_.scan.brackets[k + 1].ch == '{' || b_.PartnerOffset(i) >= 0) return;
    AddStrongOpener(u, b_.At(open.at.offset + 1, open.at.line), out);
  }

  // An old-style definition ("int f(a, b)\n    int a;\n    char *b;\n{"):
  // the lost '{' of a function at the margin follows the declarations of
  // its parameters, the lines after the header that end with ';' and name
  // one of the names of its parentheses. `end` is the header's last line.
  bool AddAfterOldStyleParameters(const BracketToken& u, int end, std::vector<BraceCandidate>* out) const {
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

  // "{\n  a, b, 0}\n}": a '}' that ends a line holding no '{' and closes
  // a '{' that begins an earlier line, while the next line back at that
  // brace's indentation begins with a '}' of its own, lost its '{' on its
  // line.
  void AddBeforeLastItem(std::size_t i, std::vector<BraceCandidate>* out) const {
    const BracketToken& u = b_.scan.brackets[i];
    const LineInfo& line = b_.Line(u.at.line);
    if (line.last_code != static_cast<std::int64_t>(u.at.offset) || line.first_byte == '{') return;
    const int p = b_.base.partner[i];
    if (p == BracketProblem::kNone || IsInsertion(p)) return;
    const BracketToken& open = b_.scan.brackets[static_cast<std::size_t>(p)];
    if (!open.first_on_line || open.in_directive || open.at.line >= u.at.line) return;
    for (std::size_t k = b_.first_of_line[static_cast<std::size_t>(u.at.line)]; k < i; ++k) {
      if (b_.scan.brackets[k].ch == '{') return;
    }
    const int width = b_.Line(open.at.line).indent;
    const int next = b_.code_lines.NextAtMost(open.at.line - 1, width);  // 0-based
    if (next + 1 <= u.at.line) return;
    const LineInfo& after = b_.scan.lines[static_cast<std::size_t>(next)];
    if (after.kind != LineStart::kCloseBrace || after.indent != width) return;
    // Items that follow a brace ending its line go on over lines, and the
    // brace went before the last; a line that goes on a row's first items
    // ("{\"a\", 1,\n 0, 0}") is a row that lost its own.
    std::size_t at = u.at.offset;
    if (b_.Line(open.at.line).last_code == static_cast<std::int64_t>(open.at.offset)) {
      while (at > static_cast<std::size_t>(line.first_code) && b_.text[at - 1] != ',') --at;
      while (at < u.at.offset && (b_.text[at] == ' ' || b_.text[at] == '\t')) ++at;
    } else {
      at = static_cast<std::size_t>(line.first_code);
    }
    AddStrongOpener(u, b_.At(static_cast<std::uint32_t>(at), u.at.line), out);
  }

  // The names of an old-style parameter list ("a, b, c"); none when any
  // item is more than a name (a prototype's "int a").
  static std::vector<std::string_view> ParameterNames(std::string_view list) {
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
  static bool NamesWord(std::string_view code, std::string_view name) {
    for (std::size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
      const bool before = at > 0 && IsIdentChar(static_cast<unsigned char>(code[at - 1]));
      const std::size_t after = at + name.size();
      if (!before && !(after < code.size() && IsIdentChar(static_cast<unsigned char>(code[after])))) return true;
    }
    return false;
  }

 private:
  const CulpritBasis& b_;
  std::vector<int> last_written_;
  LostRowOpeners rows_;
  LostKeywordOpeners keywords_;
  bool own_line_braces_;
  std::size_t first_opener_;  // the first '{' of code, or the number of brackets
};

}  // namespace

std::vector<BraceCandidate> LostOpenerCandidates(const CulpritBasis& basis) { return LostOpeners(basis).Find(); }

}  // namespace diag
