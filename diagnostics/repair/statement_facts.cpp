#include "diagnostics/repair/statement_facts.h"

#include "diagnostics/scan/c_words.h"

#include <algorithm>

namespace diag {

namespace {

// Whether line `line` (0-based) begins with a loop's head.
bool BeginsLoop(const ScanResult& scan, std::string_view text, int line) {
  if (line < 0) return false;
  const LineInfo& info = scan.lines[static_cast<std::size_t>(line)];
  if (info.first_code < 0) return false;
  const auto at = static_cast<std::size_t>(info.first_code);
  return WordFollows(text, at, "for") || WordFollows(text, at, "while") || WordFollows(text, at, "do");
}

// The nearest line before `line` (0-based) with code, or -1.
int CodeLineBefore(const ScanResult& scan, int line) {
  for (int l = line - 1; l >= 0; --l) {
    const LineInfo& info = scan.lines[static_cast<std::size_t>(l)];
    if (info.first_code >= 0 && info.kind != LineStart::kDirective) return l;
  }
  return -1;
}

// Whether the statement on line `line` (0-based) is the unbraced body of a
// loop: its line begins with the loop's head, or the lines before it, up to
// a few, are heads without a brace ("for (...)\n  if (x)\n    break;").
bool InUnbracedLoop(const ScanResult& scan, std::string_view text, int line) {
  constexpr int kMaxHeads = 6;
  if (BeginsLoop(scan, text, line)) return true;
  for (int l = CodeLineBefore(scan, line), k = 0; l >= 0 && k < kMaxHeads; l = CodeLineBefore(scan, l), ++k) {
    const char last = scan.lines[static_cast<std::size_t>(l)].last_byte;
    if (last == ';' || last == '{' || last == '}') return false;
    if (BeginsLoop(scan, text, l)) return true;
  }
  return false;
}

// The jumps, and the lines that begin with a statement's keyword, in text
// order.
std::vector<Enclosed> FindEnclosed(const ScanResult& scan, std::string_view text) {
  std::vector<Enclosed> jumps;
  for (const Position& semicolon : scan.semicolons) {
    const std::string_view word = WordBefore(text, semicolon.offset);
    if (word != "break" && word != "continue") continue;
    Enclosed j;
    j.offset = semicolon.offset;
    j.needs = word == "continue" ? Enclosed::Needs::kLoop : Enclosed::Needs::kLoopOrSwitch;
    const int line = semicolon.line - 1;
    j.unbraced_loop = InUnbracedLoop(scan, text, line);
    jumps.push_back(j);
  }
  // Only after a function's body has begun: text of another kind (a
  // macro's body read as code of its own) holds statements at its top.
  std::uint32_t first_body = UINT32_MAX;
  for (const BracketToken& t : scan.brackets) {
    if (t.ch == '{' && !t.in_directive && t.after == ')' &&
        scan.lines[static_cast<std::size_t>(t.statement_line - 1)].indent == 0) {
      first_body = t.at.offset;
      break;
    }
  }
  static constexpr std::string_view kKeywords[] = {"if", "for", "while", "do", "switch", "return"};
  std::vector<Enclosed> statements;
  for (const LineInfo& line : scan.lines) {
    if (line.kind != LineStart::kCode || !line.starts_statement) continue;
    if (line.first_code < static_cast<std::int64_t>(first_body)) continue;
    const auto at = static_cast<std::size_t>(line.first_code);
    for (const std::string_view word : kKeywords) {
      if (text.compare(at, word.size(), word) != 0 || !WordFollows(text, at, word)) continue;
      Enclosed e;
      e.offset = static_cast<std::uint32_t>(at);
      statements.push_back(e);
      break;
    }
  }
  std::vector<Enclosed> all;
  all.reserve(jumps.size() + statements.size());
  std::size_t j = 0;
  for (const Enclosed& e : statements) {
    for (; j < jumps.size() && jumps[j].offset < e.offset; ++j) all.push_back(jumps[j]);
    all.push_back(e);
  }
  all.insert(all.end(), jumps.begin() + static_cast<std::ptrdiff_t>(j), jumps.end());
  return all;
}

bool BeginsWith(const ScanResult& scan, std::string_view text, int line, std::string_view word) {
  if (line < 0) return false;
  const LineInfo& info = scan.lines[static_cast<std::size_t>(line)];
  return info.first_code >= 0 && WordFollows(text, static_cast<std::size_t>(info.first_code), word);
}

// Whether line `line` (0-based) holds a '{' of code.
bool OpensABlock(const ScanResult& scan, int line) {
  const auto& tokens = scan.brackets;
  const auto it = std::lower_bound(tokens.begin(), tokens.end(), line + 1,
                                   [](const BracketToken& t, int l) { return t.at.line < l; });
  for (auto t = it; t != tokens.end() && t->at.line == line + 1; ++t) {
    if (t->ch == '{' && !t->in_directive) return true;
  }
  return false;
}

std::vector<Else> FindElses(const ScanResult& scan, std::string_view text) {
  std::vector<Else> elses;
  int previous = -1;  // the last line with code before, no directive between
  for (std::size_t l = 0; l < scan.lines.size(); ++l) {
    const LineInfo& line = scan.lines[l];
    if (line.kind == LineStart::kDirective) {
      previous = -1;
      continue;
    }
    if (line.first_code < 0) continue;
    auto at = static_cast<std::size_t>(line.first_code);
    std::int64_t before = previous >= 0 ? scan.lines[static_cast<std::size_t>(previous)].last_code : -1;
    if (text[at] == '}') {  // "} else"
      before = static_cast<std::int64_t>(at);
      ++at;
      while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    }
    if (line.kind != LineStart::kContinuation && WordFollows(text, at, "else") && text.compare(at, 4, "else") == 0) {
      Else e;
      e.offset = static_cast<std::uint32_t>(at);
      e.before = before;
      if (before >= 0 && text[static_cast<std::size_t>(before)] == ';') {
        // A statement over several lines says nothing: taken as an if's.
        // An if whose line opens a block ("if (x) {") has no unbraced
        // statement.
        const int head = CodeLineBefore(scan, previous);
        const auto unbraced_if = [&](int l) {
          return (BeginsWith(scan, text, l, "if") || BeginsWith(scan, text, l, "else")) && !OpensABlock(scan, l);
        };
        e.after_if_statement = !scan.lines[static_cast<std::size_t>(previous)].starts_statement ||
                               unbraced_if(previous) || unbraced_if(head) || BeginsLoop(scan, text, head);
      }
      elses.push_back(e);
    }
    previous = static_cast<int>(l);
  }
  return elses;
}

// The for heads of the text, each with the variable it sets first.
void FindForHeads(const ScanResult& scan, const MatchResult& base, std::string_view text, StatementFacts* facts) {
  // The names seen, each a number; a program counts with few names, so a
  // name past the first few is taken as new (never as another's).
  constexpr std::size_t kMaxNames = 32;
  std::vector<std::string_view> names;
  int variables_past = 0;
  for (std::size_t k = 0; k < scan.brackets.size(); ++k) {
    const BracketToken& t = scan.brackets[k];
    if (t.ch != '(' || !t.head || t.in_directive || WordBefore(text, t.at.offset) != "for") continue;
    std::size_t i = t.at.offset + 1;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && IsIdentChar(static_cast<unsigned char>(text[i]))) ++i;
    if (i == start) continue;
    const std::string_view name = text.substr(start, i - start);
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i + 1 >= text.size() || text[i] != '=' || text[i + 1] == '=') continue;
    ForHead head;
    const std::string_view word = WordBefore(text, t.at.offset);
    head.offset = static_cast<std::uint32_t>(word.data() - text.data());
    const auto known = std::find(names.begin(), names.end(), name);
    head.variable = static_cast<int>(known - names.begin());
    if (known == names.end() && names.size() >= kMaxNames) head.variable = static_cast<int>(kMaxNames) + variables_past++;
    else if (known == names.end()) names.push_back(name);
    const int close = base.partner[k];
    if (close != BracketProblem::kNone && !IsInsertion(close)) {
      const auto after = static_cast<std::size_t>(close) + 1;
      if (after < scan.brackets.size() && scan.brackets[after].ch == '{' && scan.brackets[after].after == ')') {
        head.body = after;
      }
    }
    facts->for_heads.push_back(head);
  }
  facts->variables = static_cast<int>(kMaxNames) + variables_past;
}

// Whether line `l` (0-based) ends with an if's or an else's head that a
// statement must follow: ')' of "if (...)" or the word else.
bool EndsWithIfHead(const ScanResult& scan, std::string_view text, int l) {
  if (l < 0) return false;
  const LineInfo& line = scan.lines[static_cast<std::size_t>(l)];
  if (line.last_code < 0) return false;
  if (line.last_byte == 'e') return WordBefore(text, static_cast<std::size_t>(line.last_code) + 1) == "else";
  return line.last_byte == ')' && (BeginsWith(scan, text, l, "if") || BeginsWith(scan, text, l, "else"));
}

// The returns of the text that a statement follows in the same block.
std::vector<DeadAfterReturn> FindDeadCode(const ScanResult& scan, std::string_view text) {
  std::vector<DeadAfterReturn> dead;
  std::size_t k = 0;  // the first bracket after the return
  for (const Position& semicolon : scan.semicolons) {
    const int own = semicolon.line - 1;
    const LineInfo& line = scan.lines[static_cast<std::size_t>(own)];
    if (line.first_code < 0 || !line.starts_statement || line.last_code != static_cast<std::int64_t>(semicolon.offset) ||
        !WordFollows(text, static_cast<std::size_t>(line.first_code), "return") ||
        EndsWithIfHead(scan, text, CodeLineBefore(scan, own))) {
      continue;
    }
    std::size_t next = static_cast<std::size_t>(own) + 1;
    while (next < scan.lines.size() && scan.lines[next].kind != LineStart::kDirective && scan.lines[next].first_code < 0) {
      ++next;
    }
    if (next >= scan.lines.size()) continue;
    const LineInfo& after = scan.lines[next];
    if (after.kind != LineStart::kCode || !after.starts_statement) continue;
    const auto at = static_cast<std::size_t>(after.first_code);
    if (text[at] == '{' || WordFollows(text, at, "else")) continue;
    while (k < scan.brackets.size() && scan.brackets[k].at.offset <= semicolon.offset) ++k;
    if (k < scan.brackets.size() && scan.brackets[k].at.offset < at && scan.brackets[k].ch == '}') continue;
    dead.push_back(DeadAfterReturn{semicolon.offset, static_cast<std::uint32_t>(at), static_cast<int>(next) + 1});
  }
  return dead;
}

// Whether nothing but '}' and blanks stands on the code of line `l` (0-based).
bool OnlyClosers(const ScanResult& scan, std::string_view text, std::size_t l) {
  const LineInfo& line = scan.lines[l];
  if (line.first_code < 0) return true;
  for (auto i = static_cast<std::size_t>(line.first_code); i <= static_cast<std::size_t>(line.last_code); ++i) {
    if (text[i] != '}' && text[i] != ' ' && text[i] != '\t') return false;
  }
  return true;
}

// main's '{': the '{' right after the ')' that closes "main(" (a bracket
// token), the last function body before `before`; -1 when that is not
// main's.
std::int64_t MainsBrace(const ScanResult& scan, const MatchResult& base, std::string_view text,
                        std::uint32_t before) {
  for (std::size_t k = scan.brackets.size(); k-- > 1;) {
    const BracketToken& t = scan.brackets[k];
    if (t.at.offset >= before || t.ch != '{' || t.in_directive || t.after != ')') continue;
    const BracketToken& close = scan.brackets[k - 1];
    if (close.ch != ')') continue;
    const int open = base.partner[k - 1];
    if (open == BracketProblem::kNone || IsInsertion(open)) continue;
    const BracketToken& paren = scan.brackets[static_cast<std::size_t>(open)];
    if (paren.head || paren.in_parens) continue;  // an if's, a for's... body
    // A function's body: its head begins at the margin.
    if (scan.lines[static_cast<std::size_t>(t.statement_line - 1)].indent != 0) continue;
    return WordBefore(text, paren.at.offset) == "main" ? static_cast<std::int64_t>(k) : -1;
  }
  return -1;
}

// Where main's body ends at the latest: the start of the line that heads
// the first function body after main's own '{' (its head at the margin; of
// the last main, where a program holds two), or the text's end when main is
// the last function.
std::size_t EndOfMain(const ScanResult& scan, const MatchResult& base, std::string_view text) {
  bool after_main = false;
  std::size_t end = text.size();
  for (std::size_t k = 1; k < scan.brackets.size(); ++k) {
    const BracketToken& t = scan.brackets[k];
    if (t.ch != '{' || t.in_directive || t.after != ')' || scan.brackets[k - 1].ch != ')') continue;
    const int open = base.partner[k - 1];
    if (open == BracketProblem::kNone || IsInsertion(open)) continue;
    const BracketToken& paren = scan.brackets[static_cast<std::size_t>(open)];
    const LineInfo& head = scan.lines[static_cast<std::size_t>(t.statement_line - 1)];
    if (paren.head || paren.in_parens || head.indent != 0 || head.kind != LineStart::kCode) continue;
    if (WordBefore(text, paren.at.offset) == "main") {
      after_main = true;
      end = text.size();
    } else if (after_main && end == text.size()) {
      end = head.start;
    }
  }
  return end;
}

}  // namespace

StatementFacts FindStatementFacts(const ScanResult& scan, const MatchResult& base, std::string_view text) {
  StatementFacts facts;
  facts.enclosed = FindEnclosed(scan, text);
  facts.elses = FindElses(scan, text);
  FindForHeads(scan, base, text, &facts);
  facts.dead = FindDeadCode(scan, text);
  // main's last statement: the last one before the function after main.
  const std::size_t end = EndOfMain(scan, base, text);
  const auto past = std::lower_bound(scan.semicolons.begin(), scan.semicolons.end(), end,
                                     [](const Position& p, std::size_t at) { return p.offset < at; });
  if (past == scan.semicolons.begin()) return facts;
  const Position& last = *(past - 1);
  const LineInfo& line = scan.lines[static_cast<std::size_t>(last.line - 1)];
  if (line.first_code < 0 || !line.starts_statement ||
      !WordFollows(text, static_cast<std::size_t>(line.first_code), "return")) {
    return facts;
  }
  // Only closing braces after it, in code.
  if (last.offset + 1 < text.size() && line.last_code > static_cast<std::int64_t>(last.offset)) {
    for (auto i = static_cast<std::size_t>(last.offset) + 1; i <= static_cast<std::size_t>(line.last_code); ++i) {
      if (text[i] != '}' && text[i] != ' ' && text[i] != '\t') return facts;
    }
  }
  bool closer = false;
  for (const BracketToken& t : scan.brackets) {
    if (t.at.offset <= last.offset || t.in_directive) continue;
    if (t.at.offset >= end) break;
    if (t.ch != '}') return facts;
    closer = true;
  }
  if (!closer) return facts;
  for (auto l = static_cast<std::size_t>(last.line); l < scan.lines.size() && scan.lines[l].start < end; ++l) {
    if (scan.lines[l].kind != LineStart::kDirective && !OnlyClosers(scan, text, l)) return facts;
  }
  facts.mains_brace = MainsBrace(scan, base, text, static_cast<std::uint32_t>(line.first_code));
  if (facts.mains_brace < 0) return facts;
  facts.mains_return_end = last.offset;
  facts.mains_return = line.first_code;
  facts.mains_return_line = last.line;
  return facts;
}

}  // namespace diag
