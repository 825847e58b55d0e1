#include "diagnostics/conditional_branches.h"

#include "diagnostics/c_words.h"

namespace diag {

namespace {

bool Opens(std::string_view name) { return name == "if" || name == "ifdef" || name == "ifndef"; }
bool Switches(std::string_view name) { return name == "else" || name.substr(0, 4) == "elif"; }

bool IsBlankInLine(char c) { return c == ' ' || c == '\t'; }

}  // namespace

DirectiveHead ReadDirectiveHead(std::string_view text, std::size_t after_hash) {
  const std::size_t n = text.size();
  std::size_t i = after_hash;
  while (i < n && IsBlankInLine(text[i])) ++i;
  std::size_t j = i;
  while (j < n && IsIdentChar(static_cast<unsigned char>(text[j]))) ++j;
  DirectiveHead head;
  head.name = text.substr(i, j - i);
  while (j < n && IsBlankInLine(text[j])) ++j;
  head.zero = j < n && text[j] == '0' && !(j + 1 < n && IsIdentChar(static_cast<unsigned char>(text[j + 1])));
  return head;
}

void ConditionalBranches::Follow(std::string_view name, bool zero) {
  if (LeftOut()) {
    if (Opens(name)) {
      ++left_out_depth_;
    } else if (name == "endif") {
      if (--left_out_depth_ == 0 && !open_.empty()) open_.pop_back();
    } else if (left_out_depth_ == 1 && Switches(name) && !(name != "else" && zero)) {
      left_out_depth_ = 0;
      if (!open_.empty()) open_.back() = Branch::kTaken;
    }
    return;
  }
  if (Opens(name)) {
    if (name == "if" && zero) {
      open_.push_back(Branch::kZero);
      left_out_depth_ = 1;
    } else {
      open_.push_back(Branch::kTaken);
    }
  } else if (Switches(name)) {
    if (!open_.empty() && open_.back() == Branch::kTaken) {
      open_.back() = Branch::kLater;
      ++later_branches_;
    }
  } else if (name == "endif" && !open_.empty()) {
    if (open_.back() == Branch::kLater) --later_branches_;
    open_.pop_back();
  }
}

}  // namespace diag
