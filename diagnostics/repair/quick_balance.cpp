#include "diagnostics/repair/quick_balance.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "diagnostics/preprocessor/conditional_branches.h"
#include "diagnostics/scan/gbk_bytes.h"
#include "diagnostics/preprocessor/macro_brackets.h"
#include "diagnostics/scan/raw_string.h"
#include "diagnostics/scan/splices.h"
#include "diagnostics/scan/stop_masks.h"
#include "diagnostics/scan/utf8_validity.h"

namespace diag {

namespace {

using stop_masks::kBlock;

constexpr std::size_t kGiveUp = static_cast<std::size_t>(-1);  // left to the scanner
constexpr std::size_t kGoOn = static_cast<std::size_t>(-2);    // the stop changes nothing
// No C is nested this deep: such a text is left to the full scan, which has
// more to say of it than this pass (a text of nothing but '(', say).
constexpr std::ptrdiff_t kDeepest = std::ptrdiff_t{1} << 16;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

int LowestBit(std::uint64_t mask) { return __builtin_ctzll(mask); }

// Each bracket as a byte: an opener is 0x80 and its kind, a closer its kind
// alone (1 round, 2 square, 3 curly); anything else 0.
struct BracketCodes {
  std::uint8_t code[256] = {};
  constexpr BracketCodes() {
    code['('] = 0x81;
    code[')'] = 1;
    code['['] = 0x82;
    code[']'] = 2;
    code['{'] = 0x83;
    code['}'] = 3;
  }
};
constexpr BracketCodes kBrackets;

// The brackets open so far, innermost on top. A closer is taken without a
// branch: the top is compared with its kind, and a mismatch is remembered
// until Fine is asked. A closer with nothing open compares with the floor (0)
// and steps below it into a margin of kMargin cells, so Fine must be asked at
// least once every kMargin brackets.
class BracketStack {
 public:
  static constexpr std::size_t kMargin = kBlock;

  BracketStack() : cells_(new std::uint8_t[kMargin + 256]()), size_(kMargin + 256) { Rebase(0); }

  void Take(char c) {
    if (top_ >= limit_) Grow();
    const std::uint8_t code = kBrackets.code[static_cast<unsigned char>(c)];
    const auto kind = static_cast<std::uint8_t>(code & 3);
    const int opens = code >> 7;
    top_[1] = kind;  // the new top when it opens, harmless when it closes
    mismatch_ |= static_cast<std::uint8_t>((top_[0] ^ kind) & static_cast<std::uint8_t>(opens - 1));
    top_ += 2 * opens - 1;
  }

  bool Fine() const { return mismatch_ == 0; }
  std::ptrdiff_t Depth() const { return top_ - floor_; }
  bool Empty() const { return top_ == floor_; }

 private:
  void Rebase(std::size_t depth) {
    floor_ = cells_.get() + kMargin;
    *floor_ = 0;
    top_ = floor_ + depth;
    // Room above the top for a block of openers.
    limit_ = cells_.get() + size_ - 2;
  }

  // Doubles the room; the cells above the top are written before they are
  // read, so only the margin and the stack are copied.
  void Grow() {
    const auto depth = static_cast<std::size_t>(top_ - floor_);
    std::unique_ptr<std::uint8_t[]> cells(new std::uint8_t[size_ * 2]);
    std::memcpy(cells.get(), cells_.get(), kMargin + depth + 1);
    cells_ = std::move(cells);
    size_ *= 2;
    Rebase(depth);
  }

  std::unique_ptr<std::uint8_t[]> cells_;
  std::size_t size_;
  std::uint8_t* floor_ = nullptr;
  std::uint8_t* top_ = nullptr;
  std::uint8_t* limit_ = nullptr;
  std::uint8_t mismatch_ = 0;
};

class QuickPass {
 public:
  // With a sink, the brackets of the nesting go to it in place of the
  // stack, and the pass reads on whatever they do.
  QuickPass(std::string_view text, LineStarts starts, NestingSink* sink = nullptr)
      : t_(text), n_(text.size()), numbered_(starts == LineStarts::kNumbered), sink_(sink) {}

  // Whether the text balances; GaveUp() tells whether it was read to its end.
  bool Run() {
    std::size_t i = 0;
    while (i < n_) {
      const std::size_t count = n_ - i < kBlock ? n_ - i : kBlock;
      const stop_masks::CodeStops stops{!branches_.LeftOut(), in_directive_};
      std::uint64_t mask = count == kBlock ? stop_masks::CodeStopMask(t_.data() + i, stops)
                                           : stop_masks::CodeStopMaskBytewise(t_.data() + i, count, stops);
      std::size_t next = i + count;
      while (mask != 0) {
        const std::size_t at = i + static_cast<std::size_t>(LowestBit(mask));
        mask &= mask - 1;
        const char c = t_[at];
        if (kBrackets.code[static_cast<unsigned char>(c)] != 0) {
          Bracket(c, at);
          continue;
        }
        const std::size_t resume = Stop(at);
        if (resume == kGiveUp) return GiveUp();
        if (resume != kGoOn) {
          next = resume;
          break;
        }
      }
      if (!stack_.Fine() || stack_.Depth() > kDeepest) return false;
      i = next;
    }
    if (in_directive_ && !EndDirective()) return GiveUp();
    return stack_.Fine() && stack_.Empty() && branches_.Disagreeing().empty() &&
           macro_excuses_.Unexcused() == 0;
  }

  bool GaveUp() const { return gave_up_; }

 private:
  // A stop of code other than a bracket: where to go on from, kGoOn to go
  // on with the block, or kGiveUp.
  std::size_t Stop(std::size_t at) {
    switch (t_[at]) {
      case '"': return StringAt(at);
      case '\'': return Literal(at + 1, '\'');
      case '/': return Slash(at);
      case '#': return Hash(at);
      default: return LineFeed(at);
    }
  }

  std::size_t StringAt(std::size_t quote) {
    if (quote > 0 && t_[quote - 1] == 'R') {
      const RawStringEnd raw = FindRawString(t_, quote);
      if (raw.is_raw) {
        if (raw.quote != RawStringEnd::kNone) return raw.quote + 1;
        return Disabled() ? n_ : kGiveUp;
      }
    }
    return Literal(quote + 1, '"');
  }

  std::size_t Slash(std::size_t at) {
    const char next = at + 1 < n_ ? t_[at + 1] : '\0';
    if (next == '*') return BlockComment(at + 2);
    if (next == '/') return LineComment(at + 2);
    if (SpliceAt(t_, at + 1) != 0) return kGiveUp;  // perhaps "/" splice "*"
    const std::size_t line = PrefixBefore(at);
    if (line > 0 && t_[line - 1] == '\n' && EndsSplice(t_, line - 1)) return kGiveUp;  // perhaps "*" splice "/"
    if (at > 0 && t_[at - 1] == '*') return Disabled() ? kGoOn : kGiveUp;  // a stray "*/"
    return kGoOn;
  }

  // A '#' begins a directive when only blanks stand before it on a line that
  // no splice continues.
  std::size_t Hash(std::size_t at) {
    if (in_directive_) return kGoOn;
    std::size_t k = at;
    while (k > 0 && IsBlank(t_[k - 1])) --k;
    k = PrefixBefore(k);
    if (k > 0 && t_[k - 1] != '\n') return kGoOn;
    if (k > 0 && EndsSplice(t_, k - 1)) return kGiveUp;
    in_directive_ = true;
    const DirectiveHead head = ReadDirectiveHead(t_, at + 1);
    branches_.Follow(head);
    in_define_ = head.name == "define";
    return at + 1;  // a directive's line feeds are stops, and the branch may change
  }

  // A line feed is a stop only in a directive, which it ends unless a splice
  // continues the line.
  std::size_t LineFeed(std::size_t at) {
    if (EndsSplice(t_, at)) return kGoOn;
    return EndDirective() ? at + 1 : kGiveUp;
  }

  // Brackets of later branches only shape their branch (see
  // conditional_branches.h).
  void Bracket(char c, std::size_t at) {
    if (!in_directive_) branches_.NoteBracket(c);
    if (in_define_) macro_brackets_.Take(c);
    if (branches_.Skipped()) return;
    if (in_define_) {
      define_brackets_.push_back(DefineBracket{c, static_cast<std::uint32_t>(at)});
    } else {
      Nest(c, at);
    }
  }

  void Nest(char c, std::size_t at) {
    if (sink_ != nullptr) {
      sink_->Take(c, static_cast<std::uint32_t>(at), in_directive_);
    } else {
      stack_.Take(c);
    }
  }

  bool GiveUp() {
    gave_up_ = true;
    return false;
  }

  // The brackets of a "#define" join the nesting at its end, without the
  // braces that do not pair within it.
  bool EndDirective() {
    in_directive_ = false;
    if (!in_define_) return true;
    in_define_ = false;
    macro_excuses_.Take(macro_brackets_.Opens(), macro_brackets_.Closes());
    macro_brackets_ = MacroBracketShape();
    DropUnpairedMacroBrackets(&define_brackets_, 0, [](const DefineBracket& b) { return b.c; });
    for (const DefineBracket& b : define_brackets_) {
      Nest(b.c, b.at);
      if (!stack_.Fine()) return false;
    }
    define_brackets_.clear();
    return true;
  }

  // From just after a literal's opening quote: just after its closing quote;
  // or, where text left out by "#if 0" holds an unfinished literal, just
  // after its line feed (which ends the line, and a directive with it) or the
  // end.
  std::size_t Literal(std::size_t i, char quote) {
    for (;;) {
      i = FindLiteralStop(i, quote);
      if (i >= n_) return Disabled() ? n_ : kGiveUp;
      const char c = t_[i];
      if (c == quote) return i + 1;
      if (c == '\n') return Disabled() ? LiteralLineEnd(i) : kGiveUp;
      if (c != '\\') {
        i = PastCharacter(i);
        continue;
      }
      if (const std::size_t k = Splice(i)) {
        i += k;
        continue;
      }
      // The escaped character, which may follow splices; a real line feed is
      // left to end the literal.
      std::size_t j = i + 1;
      while (const std::size_t k = Splice(j)) j += k;
      i = j >= n_ || t_[j] == '\n' ? j : PastCharacter(j);
    }
  }

  // The line feed at `feed` ends an unfinished literal, and no splice
  // continues it: the backslash before it, if any, was the trail byte of a
  // code page 936 character or was escaped.
  std::size_t LiteralLineEnd(std::size_t feed) {
    if (in_directive_ && !EndDirective()) return kGiveUp;
    return feed + 1;
  }

  // The first stop of a literal at or after i, or n_.
  std::size_t FindLiteralStop(std::size_t i, char quote) const {
    const bool high = MayPair();
    for (; n_ - i >= kBlock; i += kBlock) {
      const std::uint64_t mask = stop_masks::LiteralStopMask(t_.data() + i, quote, high);
      if (mask != 0) return i + static_cast<std::size_t>(LowestBit(mask));
    }
    const std::uint64_t mask = stop_masks::LiteralStopMaskBytewise(t_.data() + i, n_ - i, quote, high);
    return mask == 0 ? n_ : i + static_cast<std::size_t>(LowestBit(mask));
  }

  // Past the character at i of a comment or literal: two bytes for a code
  // page 936 pair, else one.
  std::size_t PastCharacter(std::size_t i) {
    const auto c = static_cast<unsigned char>(t_[i]);
    if (c >= 0x80 && Pairs() && IsGbkLead(c) && i + 1 < n_ && IsGbkTrail(static_cast<unsigned char>(t_[i + 1]))) {
      return i + 2;
    }
    return i + 1;
  }

  // From just after "/*": just after its "*/".
  std::size_t BlockComment(std::size_t i) {
    while (i < n_) {
      const std::size_t count = n_ - i <= kBlock ? n_ - i : kBlock;
      const std::uint64_t mask = count == kBlock && i + kBlock < n_
                                     ? stop_masks::CommentStopMask(t_.data() + i)
                                     : stop_masks::CommentStopMaskBytewise(t_.data() + i, count, i + count < n_);
      if (mask == 0) {
        i += count;
        continue;
      }
      const std::size_t star = i + static_cast<std::size_t>(LowestBit(mask));
      if (t_[star + 1] == '/') return star + 2;
      if (SpliceAt(t_, star + 1) != 0) return kGiveUp;  // perhaps "*" splice "/"
      i = star + 1;
    }
    return kGiveUp;  // never ends
  }

  // From just after "//": its line feed, or the end.
  std::size_t LineComment(std::size_t i) {
    const void* feed = std::memchr(t_.data() + i, '\n', n_ - i);
    if (feed == nullptr) return n_;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(feed) - t_.data());
    return EndsSplice(t_, at) ? kGiveUp : at;
  }

  // The length of the number prefix at i of a numbered text, or 0.
  std::size_t PrefixAt(std::size_t i) const {
    if (!numbered_) return 0;
    std::size_t j = i;
    while (j < n_ && t_[j] >= '0' && t_[j] <= '9') ++j;
    return j > i && j < n_ && t_[j] == '.' ? j + 1 - i : 0;
  }

  // Where the number prefix that ends just before i begins, or i when none
  // does (in a numbered text: digits and a dot first on their line).
  std::size_t PrefixBefore(std::size_t i) const {
    if (!numbered_ || i == 0 || t_[i - 1] != '.') return i;
    std::size_t j = i - 1;
    while (j > 0 && t_[j - 1] >= '0' && t_[j - 1] <= '9') --j;
    return j < i - 1 && (j == 0 || t_[j - 1] == '\n') ? j : i;
  }

  // A splice at i, with the number prefix of the line it joins.
  std::size_t Splice(std::size_t i) const {
    const std::size_t k = SpliceAt(t_, i);
    return k == 0 ? 0 : k + PrefixAt(i + k);
  }

  bool Disabled() const { return branches_.LeftOut(); }

  // Whether bytes from 0x80 up may pair in comments and literals: not yet
  // known, or known to (a text that is not UTF-8).
  bool MayPair() const { return pairs_ != Pairing::kNo; }
  bool Pairs() {
    if (pairs_ == Pairing::kUnknown) pairs_ = IsValidUtf8(t_) ? Pairing::kNo : Pairing::kYes;
    return pairs_ == Pairing::kYes;
  }

  enum class Pairing : std::uint8_t { kUnknown, kNo, kYes };

  std::string_view t_;
  std::size_t n_;
  bool numbered_;  // lines may begin with a number prefix the saved text leaves out
  BracketStack stack_;
  ConditionalBranches branches_;
  bool in_directive_ = false;
  bool in_define_ = false;
  NestingSink* sink_;
  bool gave_up_ = false;
  struct DefineBracket {
    char c;
    std::uint32_t at;
  };
  std::vector<DefineBracket> define_brackets_;
  MacroBracketShape macro_brackets_;  // of the current "#define"
  MacroExcuses macro_excuses_;        // which macro bodies pair with others
  Pairing pairs_ = Pairing::kUnknown;
};

}  // namespace

bool QuicklyBalanced(std::string_view text, LineStarts starts) { return QuickPass(text, starts).Run(); }

bool FollowNesting(std::string_view text, NestingSink* sink) {
  QuickPass pass(text, LineStarts::kAsIs, sink);
  pass.Run();
  return !pass.GaveUp();
}

}  // namespace diag
