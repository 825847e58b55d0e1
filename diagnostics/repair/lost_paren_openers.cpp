#include "diagnostics/repair/lost_paren_openers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/repair/statement_code.h"
#include "diagnostics/scan/c_words.h"

namespace diag {

namespace {

// What shows where the '(' was lost (see lost_paren_openers.h).
enum class Evidence : std::uint8_t {
  kHeadKeyword,        // "if a > 0) {"
  kNameBeforeLiteral,  // "printf\"%d\", x);"
  kFunctionHeader,     // "int main) {"
  kFusedKeyword,       // "ifa > 0) {", "void fint n) {"
  kCalledName,         // "c = getchar);" where the text calls getchar elsewhere
  kFusedCall,          // "putcharc);" where the text calls putchar elsewhere
  kNameBeforeOperand,  // "fgets s, n, f);", "void f int n) {"
  kClosedOperand,      // "while (c = getchar()) != EOF) {"
  kLastOperand,        // "if ((a > 0) && b < 1)) {"
  kWholeCondition,     // "if (a > 0)) {": the ')' is one too many
};

// The rule's weights: how sure each kind of evidence makes the guess. A
// head keyword without its '(', a literal right after a name or a header's
// name before its body leave one place for the '('; a name before a name or
// a number is a declaration as often as a call, a fused word or a name
// called elsewhere may be a name of its own; which operand of a condition
// lost its '(' is a reading of the code, and a ')' after a whole condition
// is as likely a '(' lost where nothing shows it as one too many.
struct Weight {
  Evidence evidence;
  Confidence confidence;
};
constexpr Weight kWeights[] = {
    {Evidence::kHeadKeyword, Confidence::kHigh},       {Evidence::kNameBeforeLiteral, Confidence::kHigh},
    {Evidence::kFunctionHeader, Confidence::kHigh},    {Evidence::kFusedKeyword, Confidence::kMedium},
    {Evidence::kCalledName, Confidence::kMedium},      {Evidence::kFusedCall, Confidence::kMedium},
    {Evidence::kNameBeforeOperand, Confidence::kMedium},
    {Evidence::kClosedOperand, Confidence::kMedium},   {Evidence::kLastOperand, Confidence::kMedium},
    {Evidence::kWholeCondition, Confidence::kMedium},
};

Confidence WeightOf(Evidence evidence) {
  for (const Weight& w : kWeights) {
    if (w.evidence == evidence) return w.confidence;
  }
  return Confidence::kLow;
}

constexpr std::size_t kMaxTokens = 256;   // tokens of the statement read
constexpr std::uint32_t kMaxBytes = 4096; // how far back the statement may begin
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

constexpr std::string_view kHeadKeywords[] = {"if", "while", "for", "switch"};
// The type words a parameter list begins with, which a lost '(' fuses to
// the function's name ("void fint n) {").
constexpr std::string_view kParameterTypes[] = {"char", "int", "float", "double", "long", "short",
                                                "unsigned", "signed", "void", "const", "struct"};

struct Found {
  Evidence evidence = Evidence::kWholeCondition;
  std::uint32_t at = 0;  // the '(' goes just before this offset
};

class StatementReader {
 public:
  StatementReader(const ScanResult& scan, const MatchResult& match, std::string_view text)
      : scan_(scan), match_(match), text_(text), names_(scan, text) {}

  bool Guess(std::size_t closer, ParenOpenerGuess* guess) {
    std::vector<std::uint32_t> starts = StatementStarts(scan_, match_, closer, kMaxBytes);
    if (starts.empty()) return false;
    closer_ = scan_.brackets[closer].at.offset;
    if (!LexCode(text_, starts.back(), closer_, kMaxTokens, &t_)) {
      if (starts.size() == 1 || !LexCode(text_, starts.front(), closer_, kMaxTokens, &t_)) return false;
      starts.resize(1);
    }
    // The statement begins at the nearest start, or at a farther one that
    // begins a "for" head whose two ';' lie between.
    std::size_t first = TokenAt(starts.front());
    for (std::size_t s = starts.size(); s-- > 1;) {
      const std::size_t k = TokenAt(starts[s]);
      if (IsForHead(k)) {
        first = k;
        break;
      }
    }
    const std::size_t follow = NextCodeByte(text_, closer_ + 1);
    follow_ = follow < text_.size() ? text_[follow] : '\0';
    Found found;
    if (!Read(SkipLeaders(first), &found)) return false;
    guess->confidence = WeightOf(found.evidence);
    guess->one_too_many = found.evidence == Evidence::kWholeCondition;
    guess->at = PositionOf(found.evidence == Evidence::kWholeCondition ? closer_ : found.at);
    return true;
  }

 private:
  std::string_view Text(std::size_t k) const { return text_.substr(t_[k].begin, t_[k].end - t_[k].begin); }
  bool Is(std::size_t k, std::string_view s) const { return k < t_.size() && Text(k) == s; }
  bool IsName(std::size_t k) const {
    return k < t_.size() && t_[k].kind == CodeTokenKind::kWord && !IsCKeyword(Text(k));
  }
  bool IsOpenParen(std::size_t k) const { return k < t_.size() && t_[k].kind == CodeTokenKind::kOpen && Is(k, "("); }

  // The first token at or after `offset`.
  std::size_t TokenAt(std::uint32_t offset) const {
    return static_cast<std::size_t>(
        std::lower_bound(t_.begin(), t_.end(), offset,
                         [](const CodeToken& t, std::uint32_t at) { return t.begin < at; }) -
        t_.begin());
  }

  // The next token of the same level: past a bracket's pair.
  std::size_t Next(std::size_t k) const {
    return t_[k].kind == CodeTokenKind::kOpen ? static_cast<std::size_t>(t_[k].partner) + 1 : k + 1;
  }

  // Whether token k is "for" (or a word it begins, "fori") whose head runs
  // to the ')' without opener: two ';' stand between, at its level or in
  // the '(' right after it ("for (i = 0; i < n); i++)").
  bool IsForHead(std::size_t k) const {
    if (k >= t_.size() || t_[k].kind != CodeTokenKind::kWord) return false;
    const std::string_view word = Text(k);
    if (HeadPrefix(word) != 3 || word.substr(0, 3) != "for" || (word.size() > 3 && word[3] == '_')) return false;
    int semicolons = 0;
    for (std::size_t i = k + 1; i < t_.size(); i = Next(i)) {
      semicolons += Is(i, ";") ? 1 : 0;
      if (i != k + 1 || !IsOpenParen(i)) continue;
      for (std::size_t j = i + 1; j < static_cast<std::size_t>(t_[i].partner); j = Next(j)) semicolons += Is(j, ";") ? 1 : 0;
    }
    return semicolons == 2;
  }

  // The length of the statement keyword `word` begins with, 0 for none.
  static std::size_t HeadPrefix(std::string_view word) {
    for (const std::string_view keyword : kHeadKeywords) {
      if (word.substr(0, keyword.size()) == keyword) return keyword.size();
    }
    return 0;
  }

  // Where a '(' goes before token k (the ')' when k is past the last):
  // before that token, or right after the one before when k begins a later
  // line.
  std::uint32_t PlaceBefore(std::size_t k) const {
    const std::uint32_t at = k < t_.size() ? t_[k].begin : closer_;
    if (k == 0 || k > t_.size()) return at;
    const std::uint32_t after = t_[k - 1].end;
    return text_.substr(after, at - after).find('\n') == std::string_view::npos ? at : after;
  }

  Position PositionOf(std::uint32_t offset) const { return PositionAmong(scan_.lines, offset); }

  // Whether the code after the ')' begins the statement of a head: a
  // block, a statement or an empty one.
  bool StatementFollows() const {
    return follow_ == '{' || follow_ == ';' || follow_ == '(' || follow_ == '*' || follow_ == '+' ||
           follow_ == '-' || IsIdentStart(static_cast<unsigned char>(follow_));
  }

  // Whether token k, after a head's condition, begins its statement rather
  // than going on with the condition.
  bool BeginsStatement(std::size_t k) const {
    const CodeToken& t = t_[k];
    if (t.kind != CodeTokenKind::kOperator) return true;
    const std::string_view op = Text(k);
    return op == "*" || op == "++" || op == "--" || op == "!" || op == "~";
  }

  // Past what comes before the statement proper: labels, "else", "do", and
  // whole heads whose statement follows ("if (x) printf\"a\");").
  std::size_t SkipLeaders(std::size_t k) const {
    const std::size_t n = t_.size();
    while (k < n) {
      if (Is(k, "else") || Is(k, "do")) {
        ++k;
      } else if (Is(k, "case") || (Is(k, "default") && Is(k + 1, ":")) || (IsName(k) && Is(k + 1, ":"))) {
        std::size_t colon = k + 1;
        while (colon < n && !Is(colon, ":")) colon = Next(colon);
        if (colon >= n) return k;
        k = colon + 1;
      } else if (t_[k].kind == CodeTokenKind::kWord && HeadPrefix(Text(k)) == Text(k).size() && IsOpenParen(k + 1) &&
                 static_cast<std::size_t>(t_[k + 1].partner) + 1 < n &&
                 BeginsStatement(static_cast<std::size_t>(t_[k + 1].partner) + 1)) {
        k = static_cast<std::size_t>(t_[k + 1].partner) + 1;
      } else {
        return k;
      }
    }
    return k;
  }

  bool Read(std::size_t k, Found* found) {
    const std::size_t n = t_.size();
    if (k >= n) return false;
    if (t_[k].kind == CodeTokenKind::kWord) {
      const std::string_view word = Text(k);
      const std::size_t head = HeadPrefix(word);
      if (head != 0 && head == word.size()) {
        if (IsOpenParen(k + 1)) return ReadCondition(k + 1, found);
        if (!StatementFollows()) return false;
        *found = {Evidence::kHeadKeyword, PlaceBefore(k + 1)};
        return true;
      }
      // A word that only begins so, found nowhere else, and a block or a
      // statement after the ')'.
      const bool body = follow_ == '{' || IsIdentStart(static_cast<unsigned char>(follow_));
      if (head != 0 && word[head] != '_' && !IsOpenParen(k + 1) && body && names_.Count(word) == 1) {
        *found = {Evidence::kFusedKeyword, t_[k].begin + static_cast<std::uint32_t>(head)};
        return true;
      }
    }
    if (FindName(k, n, true, found)) return true;
    if (n - k >= 2 && IsName(n - 1) && follow_ == '{' && DeclarationWords(k, n) == n) {
      *found = {Evidence::kFunctionHeader, PlaceBefore(n)};
      return true;
    }
    return false;
  }

  // A head's condition that begins at the '(' of token `open`.
  bool ReadCondition(std::size_t open, Found* found) {
    const auto close = static_cast<std::size_t>(t_[open].partner);
    if (!StatementFollows()) return false;
    if (FindName(open + 1, close, false, found)) return true;
    if (close + 1 < t_.size()) {
      // The code goes on after the head's ')': it closed an operand that
      // had a '(' of its own.
      *found = {Evidence::kClosedOperand, PlaceBefore(OperandStart(open + 1, close))};
      return true;
    }
    const std::size_t lost = LostOperandStart(open + 1, close);
    *found = lost == kNone ? Found{Evidence::kWholeCondition, 0} : Found{Evidence::kLastOperand, PlaceBefore(lost)};
    return true;
  }

  // The end of the names, type words and '*' that begin at token k before
  // `end`: a declaration's specifiers and name.
  std::size_t DeclarationWords(std::size_t k, std::size_t end) const {
    while (k < end && (IsName(k) || Is(k, "*") || (t_[k].kind == CodeTokenKind::kWord && IsTypeKeyword(Text(k))))) ++k;
    return k;
  }

  // The length of the longest name the text calls that `word`, a name
  // that occurs only here, begins with ("putcharc" of "putchar(c"); 0 for
  // none.
  std::size_t CalledPrefix(std::string_view word) {
    constexpr std::size_t kShortest = 3;
    if (word.size() <= kShortest || names_.Count(word) != 1) return 0;
    for (std::size_t size = word.size() - 1; size >= kShortest; --size) {
      if (names_.Called(word.substr(0, size))) return size;
    }
    return 0;
  }

  // A name among tokens [k, end), at any depth, after which a call's or a
  // declarator's '(' was lost, the surest first: a name before a literal;
  // a name the text calls elsewhere right before a ')'; a name that
  // occurs only here and begins with one the text calls; a name before a
  // name or a number. In a declaration's leading words (`statement`), a
  // name before a name is its type; a name before the third name of them is
  // the declarator before its parameters, and one found nowhere else that
  // ends in a type word fused them ("void fint n"); two names alone before
  // ',' or the end are a call's name and first argument ("fgets s, n, f").
  bool FindName(std::size_t k, std::size_t end, bool statement, Found* found) {
    enum Rank { kLiteral, kCalled, kFused, kOperand, kRanks };
    Found best[kRanks];
    bool has[kRanks] = {};
    const auto keep = [&](Rank rank, Evidence evidence, std::uint32_t at) {
      if (has[rank]) return;
      has[rank] = true;
      best[rank] = {evidence, at};
    };
    const std::size_t words_end = statement ? DeclarationWords(k, end) : k;
    std::size_t names_before = 0;  // names among the leading words before the one at hand
    for (std::size_t i = k; i < end; ++i) {
      if (!IsName(i)) continue;
      const bool leading = i < words_end;
      const std::size_t order = leading ? names_before++ : kNone;
      const std::string_view name = Text(i);
      if (leading && i > k && names_.Count(name) == 1) {
        // A parameter's type and name follow, or "void" alone.
        const bool parameter = IsName(i + 1) || Is(i + 1, "*");
        for (const std::string_view type : kParameterTypes) {
          const bool fits = parameter || (type == "void" && i + 1 == end);
          if (fits && name.size() > type.size() && name.substr(name.size() - type.size()) == type) {
            *found = {Evidence::kFusedKeyword, t_[i].end - static_cast<std::uint32_t>(type.size())};
            return true;
          }
        }
      }
      const CodeTokenKind next = i + 1 < t_.size() ? t_[i + 1].kind : CodeTokenKind::kClose;
      if (next == CodeTokenKind::kOpen) continue;
      if (next == CodeTokenKind::kString || next == CodeTokenKind::kChar) {
        keep(kLiteral, Evidence::kNameBeforeLiteral, PlaceBefore(i + 1));
      }
      if (next == CodeTokenKind::kClose && names_.Called(name)) keep(kCalled, Evidence::kCalledName, PlaceBefore(i + 1));
      if (const std::size_t prefix = CalledPrefix(name)) {
        keep(kFused, Evidence::kFusedCall, t_[i].begin + static_cast<std::uint32_t>(prefix));
      }
      if (i + 1 >= end) continue;
      bool call = next == CodeTokenKind::kNumber;
      if (next == CodeTokenKind::kWord) {
        const std::string_view after = Text(i + 1);
        if (IsTypeKeyword(after)) {
          call = true;
        } else if (!IsCKeyword(after)) {
          const bool two_alone = order == 0 && words_end == i + 2 && (words_end == end || Is(words_end, ","));
          call = !leading || order == 1 || two_alone;
        }
      }
      if (call) keep(kOperand, Evidence::kNameBeforeOperand, PlaceBefore(i + 1));
    }
    for (int rank = 0; rank < kRanks; ++rank) {
      if (!has[rank]) continue;
      *found = best[rank];
      return true;
    }
    return false;
  }

  bool IsSeparator(std::size_t k) const {
    const std::string_view op = Text(k);
    return t_[k].kind == CodeTokenKind::kOperator &&
           (op == "&&" || op == "||" || op == "," || op == ";" || op == "?" || op == ":");
  }

  // The first token of the last operand of [k, end), after the last
  // separator at its level.
  std::size_t OperandStart(std::size_t k, std::size_t end) const {
    std::size_t start = k;
    for (std::size_t i = k; i < end; i = Next(i)) {
      if (IsSeparator(i)) start = i + 1;
    }
    return start;
  }

  // Whether tokens [k, end) are one bracket pair.
  bool OnePair(std::size_t k, std::size_t end) const {
    return k < end && t_[k].kind == CodeTokenKind::kOpen && static_cast<std::size_t>(t_[k].partner) + 1 == end;
  }

  // The operand of the whole condition [k, end) that lost its '(', closed
  // by the ')' at its end, as the code shows: the operands after the last
  // change between && and || at its level ("a || b && c": "(b && c)"), or
  // the last operand when another has parentheses of its own and it has
  // none ("(a > 0) && b < 1"). kNone when the operand has them already or
  // nothing shows one: the ')' is one too many.
  std::size_t LostOperandStart(std::size_t k, std::size_t end) const {
    std::size_t last = kNone;
    std::size_t change = kNone;
    bool sibling_in_parens = false;
    for (std::size_t i = k, operand = k; i < end; i = Next(i)) {
      if (!Is(i, "&&") && !Is(i, "||")) continue;
      sibling_in_parens = sibling_in_parens || OnePair(operand, i);
      if (last != kNone && Text(last) != Text(i)) change = last;
      last = i;
      operand = i + 1;
    }
    if (last == kNone) return kNone;
    const std::size_t start = (change != kNone ? change : last) + 1;
    if (OnePair(start, end) || (change == kNone && !sibling_in_parens)) return kNone;
    return start;
  }

  const ScanResult& scan_;
  const MatchResult& match_;
  std::string_view text_;
  TextNames names_;
  std::vector<CodeToken> t_;
  std::uint32_t closer_ = 0;
  char follow_ = '\0';
};

}  // namespace

std::vector<ParenOpenerGuess> GuessLostParenOpeners(const ScanResult& scan, const MatchResult& match,
                                                    std::string_view text) {
  std::vector<ParenOpenerGuess> guesses;
  StatementReader reader(scan, match, text);
  for (const BracketProblem& p : match.problems) {
    if (p.kind != BracketProblemKind::kUnmatchedCloser || IsInsertion(p.item)) continue;
    const auto token = static_cast<std::size_t>(p.item);
    const BracketToken& t = scan.brackets[token];
    if (t.ch != ')' || t.in_directive) continue;
    ParenOpenerGuess guess;
    guess.token = p.item;
    if (reader.Guess(token, &guess)) guesses.push_back(guess);
  }
  std::sort(guesses.begin(), guesses.end(),
            [](const ParenOpenerGuess& a, const ParenOpenerGuess& b) { return a.token < b.token; });
  return guesses;
}

}  // namespace diag
