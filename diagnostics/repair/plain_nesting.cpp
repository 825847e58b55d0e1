#include "diagnostics/repair/plain_nesting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <queue>

#include "diagnostics/repair/nesting_rules.h"
#include "diagnostics/repair/packed_offset_stack.h"
#include "diagnostics/repair/quick_balance.h"

namespace diag {

namespace {

// Whether a '{' stands inside parentheses of its own brace level, as the
// scanner tells it (BracketToken::in_parens): the depth of '(' and '[' of
// code, put aside at each '{' and taken back at its '}'. Runs of the same
// depth put aside share one record.
class ParenDepth {
 public:
  bool InParens() const { return depth_ > 0; }

  void Take(char c) {
    if (c == '(' || c == '[') {
      ++depth_;
    } else if (c == ')' || c == ']') {
      if (depth_ > 0) --depth_;
    } else if (c == '{') {
      if (!outer_.empty() && outer_.back().depth == depth_) {
        ++outer_.back().run;
      } else {
        outer_.push_back(Outer{depth_, 1});
      }
      depth_ = 0;
    } else {
      depth_ = 0;
      if (!outer_.empty()) {
        depth_ = outer_.back().depth;
        if (--outer_.back().run == 0) outer_.pop_back();
      }
    }
  }

 private:
  struct Outer {
    std::uint32_t depth;
    std::uint32_t run;
  };
  std::uint32_t depth_ = 0;
  std::vector<Outer> outer_;
};

// A problem as offsets, until it is kept and given lines and columns.
struct Found {
  std::uint32_t at = 0;
  std::uint32_t other = 0;
  BracketProblemKind kind = BracketProblemKind::kUnmatchedCloser;
  char ch = 0;
  char other_ch = 0;
  bool has_other = false;
};

// The first `keep` problems by offset (all when keep is 0), and how many.
class FirstFound {
 public:
  explicit FirstFound(std::size_t keep) : keep_(keep) {}

  void Add(const Found& f) {
    ++count_;
    if (f.at >= worst_) return;
    if (keep_ == 0) {
      all_.push_back(f);
      return;
    }
    if (heap_.size() == keep_) heap_.pop();
    heap_.push(f);
    if (heap_.size() == keep_) worst_ = heap_.top().at;
  }

  // Counts problems that are known not to be kept.
  void Count(std::size_t more) { count_ += more; }

  std::size_t Count() const { return count_; }
  std::size_t Keep() const { return keep_; }

  std::vector<Found> TakeSorted() {
    while (!heap_.empty()) {
      all_.push_back(heap_.top());
      heap_.pop();
    }
    std::sort(all_.begin(), all_.end(), [](const Found& a, const Found& b) { return a.at < b.at; });
    return std::move(all_);
  }

 private:
  struct LaterFirst {
    bool operator()(const Found& a, const Found& b) const { return a.at < b.at; }
  };
  std::size_t keep_;
  std::size_t count_ = 0;
  std::uint64_t worst_ = std::uint64_t{1} << 32;  // offsets from here on are not kept
  std::vector<Found> all_;
  std::priority_queue<Found, std::vector<Found>, LaterFirst> heap_;  // the latest kept on top
};

class StreamingMatcher final : public NestingSink {
 public:
  explicit StreamingMatcher(std::size_t keep) : found_(keep), rules_(&stack_, this) {}

  void Take(char c, std::uint32_t at, bool in_directive) override {
    if (pending_) {
      pending_ = false;
      rules_.Close(pending_at_, pending_ch_, c);
    }
    if (IsOpener(c)) {
      rules_.Open(at, c, c == '{' && !depth_.InParens());
    } else {
      // Whether a wrong closer is skipped depends on the bracket after it.
      pending_ = true;
      pending_at_ = at;
      pending_ch_ = c;
    }
    if (!in_directive) depth_.Take(c);
  }

  // The end of the text: the last closer, then every opener still open.
  FirstFound& Finish() {
    if (pending_) {
      pending_ = false;
      rules_.Close(pending_at_, pending_ch_, '\0');
    }
    // Only the outermost of them may be among the first problems: the rest
    // are counted as they are taken off.
    while (stack_.Size() > found_.Keep() && found_.Keep() != 0) {
      stack_.Pop();
      found_.Count(1);
    }
    while (!stack_.Empty()) {
      const char opener = nesting_tag::OpenerOf(stack_.TopTag());
      Problem(BracketProblemKind::kNeverClosed, stack_.Pop(), opener, false, 0, '\0');
    }
    return found_;
  }

  // What the rules decide: pairs are of no interest here.
  void Pair(std::uint32_t /*opener*/, std::uint32_t /*closer*/) {}
  void Problem(BracketProblemKind kind, std::uint32_t item, char item_char, bool has_other, std::uint32_t other,
               char other_char) {
    Found f;
    f.kind = kind;
    f.at = item;
    f.ch = item_char;
    f.has_other = has_other;
    f.other = has_other ? other : 0;
    f.other_ch = has_other ? other_char : '\0';
    found_.Add(f);
  }

 private:
  FirstFound found_;
  PackedOffsetStack stack_;
  NestingRules<PackedOffsetStack, StreamingMatcher> rules_;
  ParenDepth depth_;
  bool pending_ = false;
  std::uint32_t pending_at_ = 0;
  char pending_ch_ = 0;
};

// Lines and columns of offsets, asked for in rising order, as the scanner
// counts them: lines end at line feeds, columns are bytes.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : t_(text) {}

  Position At(std::uint32_t offset) {
    while (cursor_ < offset) {
      const void* feed = std::memchr(t_.data() + cursor_, '\n', offset - cursor_);
      if (feed == nullptr) {
        cursor_ = offset;
        break;
      }
      cursor_ = static_cast<std::uint32_t>(static_cast<const char*>(feed) - t_.data()) + 1;
      ++line_;
      line_start_ = cursor_;
    }
    return Position{offset, line_, static_cast<int>(offset - line_start_) + 1};
  }

 private:
  std::string_view t_;
  std::uint32_t cursor_ = 0;  // every line feed before it is counted
  int line_ = 1;
  std::uint32_t line_start_ = 0;
};

std::vector<Diagnostic> ToDiagnostics(std::string_view text, const std::vector<Found>& found) {
  std::vector<std::uint32_t> offsets;
  offsets.reserve(found.size() * 2);
  for (const Found& f : found) {
    offsets.push_back(f.at);
    if (f.has_other) offsets.push_back(f.other);
  }
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  std::vector<Position> positions;
  positions.reserve(offsets.size());
  LineCounter lines(text);
  for (const std::uint32_t offset : offsets) positions.push_back(lines.At(offset));
  const auto position = [&](std::uint32_t offset) {
    return positions[static_cast<std::size_t>(std::lower_bound(offsets.begin(), offsets.end(), offset) - offsets.begin())];
  };
  std::vector<Diagnostic> out;
  out.reserve(found.size());
  for (const Found& f : found) {
    Diagnostic d;
    d.kind = DiagnosticKindOf(f.kind);
    d.at = position(f.at);
    d.bracket = f.ch;
    if (f.has_other) {
      d.has_other = true;
      d.other = position(f.other);
      d.other_bracket = f.other_ch;
    }
    out.push_back(d);
  }
  return out;
}

}  // namespace

PlainNesting FindPlainNesting(std::string_view text, std::size_t keep) {
  PlainNesting answer;
  StreamingMatcher matcher(keep);
  answer.complete = FollowNesting(text, &matcher);
  if (!answer.complete) return answer;
  FirstFound& found = matcher.Finish();
  answer.count = found.Count();
  answer.first = ToDiagnostics(text, found.TakeSorted());
  return answer;
}

}  // namespace diag
