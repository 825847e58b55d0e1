#include "diagnostics/conditional_branches.h"

namespace diag {

namespace {

bool Opens(std::string_view name) { return name == "if" || name == "ifdef" || name == "ifndef"; }
bool Switches(std::string_view name) { return name == "else" || name.substr(0, 4) == "elif"; }

}  // namespace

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
