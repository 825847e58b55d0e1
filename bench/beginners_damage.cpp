#include "bench/beginners_damage.h"

#include <algorithm>
#include <set>

#include "bench/accuracy_random.h"
#include "bench/every_bracket.h"

namespace accuracy {

namespace {

bool IsCode(const diag::PlacedBracket& b) { return b.place == diag::BracketPlace::kCode; }

bool IsWordByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The word that ends right before `offset`, blanks and line breaks between.
std::string_view WordBefore(std::string_view text, std::uint32_t offset) {
  std::size_t end = offset;
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r' || text[end - 1] == '\n')) {
    --end;
  }
  std::size_t begin = end;
  while (begin > 0 && IsWordByte(text[begin - 1])) --begin;
  return text.substr(begin, end - begin);
}

bool IsConditionKeyword(std::string_view word) { return word == "if" || word == "while" || word == "for"; }

// The partner of each bracket of code (an index into every_bracket), or -1.
std::vector<long> Partners(const std::vector<diag::PlacedBracket>& tokens) {
  std::vector<long> partner(tokens.size(), -1);
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!IsCode(tokens[i])) continue;
    if (diag::IsOpener(tokens[i].ch)) {
      open.push_back(i);
    } else if (!open.empty() && diag::PartnerOf(tokens[open.back()].ch) == tokens[i].ch) {
      partner[i] = static_cast<long>(open.back());
      partner[open.back()] = static_cast<long>(i);
      open.pop_back();
    }
  }
  return partner;
}

// The head '(' of "if", "while" or "for" whose ')' is `close`, or -1.
long ConditionOpener(const std::vector<diag::PlacedBracket>& tokens, const std::vector<long>& partner,
                     std::string_view text, std::size_t close) {
  if (tokens[close].ch != ')' || partner[close] < 0) return -1;
  const auto open = static_cast<std::size_t>(partner[close]);
  return IsConditionKeyword(WordBefore(text, tokens[open].at.offset)) ? static_cast<long>(open) : -1;
}

// A '{' right after the ')' of an if, for or while head, or after "else".
bool OpensBody(const std::vector<diag::PlacedBracket>& tokens, const std::vector<long>& partner,
               std::string_view text, std::size_t i) {
  if (tokens[i].ch != '{') return false;
  if (WordBefore(text, tokens[i].at.offset) == "else") return true;
  return i > 0 && IsCode(tokens[i - 1]) && ConditionOpener(tokens, partner, text, i - 1) >= 0 &&
         OnlyBlanksBetween(text, tokens[i - 1].at.offset + 1, tokens[i].at.offset);
}

// The ')' of heads of if, while and for that nest parentheses.
std::vector<std::size_t> NestedConditionClosers(const std::vector<diag::PlacedBracket>& tokens,
                                                const std::vector<long>& partner, std::string_view text) {
  std::vector<std::size_t> sites;
  for (std::size_t close = 0; close < tokens.size(); ++close) {
    const long open = ConditionOpener(tokens, partner, text, close);
    if (open < 0) continue;
    std::vector<std::size_t> inner;
    bool nested = false;
    for (auto k = static_cast<std::size_t>(open) + 1; k < close; ++k) {
      if (!IsCode(tokens[k])) continue;
      if (tokens[k].ch == '(') nested = true;
      if (tokens[k].ch == ')') inner.push_back(k);
    }
    if (!nested) continue;
    sites.insert(sites.end(), inner.begin(), inner.end());
    sites.push_back(close);
  }
  std::sort(sites.begin(), sites.end());
  return sites;
}

// The line end that ends the line holding `offset` ("\n" when it has none).
std::string LineEndAt(std::string_view text, std::size_t offset) {
  const std::size_t nl = text.find('\n', offset);
  return nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r' ? "\r\n" : "\n";
}

// The damage `damaged`, whose extra bracket is the bracket `extra` of its
// every_bracket.
Damage WithExtraBracket(DamageKind kind, std::string damaged, std::size_t extra) {
  const diag::ScanResult scan = ScanEveryBracket(damaged);
  Damage d;
  d.kind = kind;
  d.fix_lines.push_back(ExtraBracketLines(scan, damaged, extra));
  d.text = std::move(damaged);
  return d;
}

}  // namespace

const char* DamageName(DamageKind kind) {
  switch (kind) {
    case DamageKind::kDeleteCloseBrace: return "deleted '}'";
    case DamageKind::kDeleteOpenBrace: return "deleted '{'";
    case DamageKind::kDeleteCloseParen: return "deleted ')'";
    case DamageKind::kDeleteOpenParen: return "deleted '('";
    case DamageKind::kDeleteCloseSquare: return "deleted ']'";
    case DamageKind::kBodyNeverOpened: return "body never opened";
    case DamageKind::kNestedConditionParen: return "')' of nested condition";
    case DamageKind::kExtraCloseAtEnd: return "extra '}' at the end";
    case DamageKind::kExtraCloseAfterBlock: return "extra '}' after a block";
    case DamageKind::kTwoDeletions: return "two deletions";
  }
  return "?";
}

std::vector<std::size_t> DamageSites(const diag::ScanResult& scan, std::string_view text, DamageKind kind) {
  const std::vector<diag::PlacedBracket>& tokens = scan.every_bracket;
  const std::vector<long> partner = Partners(tokens);
  const auto deletable = [&](char bracket) {
    std::vector<std::size_t> sites;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      if (IsCode(tokens[i]) && tokens[i].ch == bracket) sites.push_back(i);
    }
    return sites;
  };
  std::vector<std::size_t> sites;
  switch (kind) {
    case DamageKind::kDeleteCloseBrace: return deletable('}');
    case DamageKind::kDeleteOpenBrace: return deletable('{');
    case DamageKind::kDeleteCloseParen: return deletable(')');
    case DamageKind::kDeleteOpenParen: return deletable('(');
    case DamageKind::kDeleteCloseSquare: return deletable(']');
    case DamageKind::kBodyNeverOpened:
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (IsCode(tokens[i]) && OpensBody(tokens, partner, text, i)) sites.push_back(i);
      }
      return sites;
    case DamageKind::kNestedConditionParen: return NestedConditionClosers(tokens, partner, text);
    case DamageKind::kExtraCloseAtEnd: return {tokens.size()};
    case DamageKind::kExtraCloseAfterBlock: {
      long last_close = -1;
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (IsCode(tokens[i]) && tokens[i].ch == '}') last_close = static_cast<long>(i);
      }
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        const diag::PlacedBracket& t = tokens[i];
        if (!IsCode(t) || t.ch != '}' || static_cast<long>(i) == last_close) continue;
        const diag::LineInfo& line = scan.lines[static_cast<std::size_t>(t.at.line - 1)];
        const bool alone = line.first_code == t.at.offset && line.last_code == t.at.offset;
        if (alone && text.find('\n', t.at.offset) != std::string_view::npos) sites.push_back(i);
      }
      return sites;
    }
    case DamageKind::kTwoDeletions: return {};
  }
  return {};
}

Damage DamageAt(const diag::ScanResult& scan, std::string_view text, DamageKind kind, std::size_t site) {
  if (kind == DamageKind::kExtraCloseAtEnd) {
    std::string damaged(text);
    const std::size_t last_break = text.rfind('\n');
    const std::string eol = LineEndAt(text, last_break == std::string_view::npos ? 0 : last_break);
    if (!damaged.empty() && damaged.back() != '\n') damaged += eol;
    damaged += "}" + eol;
    return WithExtraBracket(kind, std::move(damaged), scan.every_bracket.size());
  }
  const diag::PlacedBracket& t = scan.every_bracket[site];
  if (kind == DamageKind::kExtraCloseAfterBlock) {
    const diag::LineInfo& line = scan.lines[static_cast<std::size_t>(t.at.line - 1)];
    const std::string indent(text.substr(line.start, static_cast<std::size_t>(line.first_code) - line.start));
    std::string damaged(text);
    damaged.insert(text.find('\n', t.at.offset) + 1, indent + "}" + LineEndAt(text, t.at.offset));
    return WithExtraBracket(kind, std::move(damaged), site + 1);
  }
  Damage d;
  d.kind = kind;
  d.text = std::string(text);
  d.text.erase(t.at.offset, 1);
  d.fix_lines.push_back(DeletedBracketLines(scan, text, site));
  return d;
}

bool BracketsPair(const diag::ScanResult& scan) {
  const std::vector<long> partner = Partners(scan.every_bracket);
  for (std::size_t i = 0; i < partner.size(); ++i) {
    if (IsCode(scan.every_bracket[i]) && partner[i] < 0) return false;
  }
  return true;
}

std::vector<int> TopLevelBlocks(const diag::ScanResult& scan) {
  const std::vector<diag::PlacedBracket>& tokens = scan.every_bracket;
  std::vector<int> block(tokens.size(), -1);
  int depth = 0;
  int blocks = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!IsCode(tokens[i])) continue;
    if (tokens[i].ch == '{' && depth++ == 0) ++blocks;
    if (depth > 0) block[i] = blocks - 1;
    if (tokens[i].ch == '}' && depth > 0) --depth;
  }
  return block;
}

std::vector<std::size_t> TwoDeletionSites(const diag::ScanResult& scan) {
  const std::vector<int> block = TopLevelBlocks(scan);
  std::vector<std::size_t> sites;
  for (std::size_t i = 0; i < block.size(); ++i) {
    if (block[i] >= 0 && scan.every_bracket[i].ch != '[') sites.push_back(i);
  }
  return sites;
}

Damage TwoDeletionsAt(const diag::ScanResult& scan, std::string_view text, std::size_t first, std::size_t second) {
  if (second < first) std::swap(first, second);
  Damage d;
  d.kind = DamageKind::kTwoDeletions;
  d.text = std::string(text);
  d.text.erase(scan.every_bracket[second].at.offset, 1);
  d.text.erase(scan.every_bracket[first].at.offset, 1);
  d.fix_lines = {DeletedBracketLines(scan, text, first), DeletedBracketLines(scan, text, second)};
  return d;
}

std::optional<Damage> DrawDamage(std::string_view text, DamageKind kind, std::uint64_t& state) {
  const diag::ScanResult scan = ScanEveryBracket(text);
  if (kind != DamageKind::kTwoDeletions) {
    const std::vector<std::size_t> sites = DamageSites(scan, text, kind);
    if (sites.empty()) return std::nullopt;
    return DamageAt(scan, text, kind, sites[NextRandom(state) % sites.size()]);
  }
  const std::vector<std::size_t> sites = TwoDeletionSites(scan);
  const std::vector<int> block = TopLevelBlocks(scan);
  std::set<int> blocks;
  for (const std::size_t s : sites) blocks.insert(block[s]);
  if (blocks.size() < 2) return std::nullopt;
  // Tries until the two leave a bracket unpaired: most pairs do.
  constexpr int kTries = 32;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::size_t first = sites[NextRandom(state) % sites.size()];
    std::vector<std::size_t> elsewhere;
    for (const std::size_t s : sites) {
      if (block[s] != block[first]) elsewhere.push_back(s);
    }
    Damage damage = TwoDeletionsAt(scan, text, first, elsewhere[NextRandom(state) % elsewhere.size()]);
    if (!BracketsPair(ScanEveryBracket(damage.text))) return damage;
  }
  return std::nullopt;
}

}  // namespace accuracy
