// The C scanner's directives (scanner_state.h): a line whose first
// character is '#' begins one, and it goes on over spliced lines. Each is
// recorded with its role in a conditional; the conditionals are followed as
// a compiler sees one branch (conditional_branches.h), noting the branches
// chosen in place of the first; and the brackets of a "#define" that do not
// pair within it leave the nesting (macro_brackets.h).
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "diagnostics/preprocessor/directive_head.h"
#include "diagnostics/scan/scanner_state.h"

namespace diag::scanning {

namespace {

Directive::Role RoleOf(std::string_view name) {
  if (name == "if" || name == "ifdef" || name == "ifndef") return Directive::Role::kOpensBranch;
  if (name == "else" || name.substr(0, 4) == "elif") return Directive::Role::kSwitchesBranch;
  if (name == "endif") return Directive::Role::kEndsConditional;
  return Directive::Role::kOther;
}

std::vector<BranchChoice> SortedByGroup(std::vector<BranchChoice> choices) {
  std::sort(choices.begin(), choices.end(), [](const BranchChoice& a, const BranchChoice& b) { return a.group < b.group; });
  return choices;
}

}  // namespace

// The '#' at i_ that begins a line.
void ScanState::BeginDirective() {
  in_directive_ = true;
  directive_first_bracket_ = result_.brackets.size();
  Directive directive;
  directive.line = line_;
  directive.end = Here(i_ + 1);
  result_.directives.push_back(directive);
  FollowConditional(i_ + 1);
}

// A directive: the branches follow it (see conditional_branches.h).
void ScanState::FollowConditional(std::size_t i) {
  const DirectiveHead head = ReadDirectiveHead(t_, i);
  const int chosen = branches_.ChosenOpen();
  branches_.Follow(head);
  NoteChosenBranch(chosen, branches_.ChosenOpen());
  result_.directives.back().role = RoleOf(head.name);
  directive_is_define_ = head.name == "define";
}

// A directive that begins or ends a branch chosen in place of the first.
void ScanState::NoteChosenBranch(int before, int after) {
  const auto here = static_cast<std::uint32_t>(line_start_);
  if (after > before) chosen_starts_.push_back(here);
  if (after < before && !chosen_starts_.empty()) {
    result_.chosen_branches.push_back(ScanResult::ByteRange{chosen_starts_.back(), here});
    chosen_starts_.pop_back();
  }
}

void ScanState::EndDirective() {
  if (in_directive_ && directive_is_define_) {
    DropUnpairedMacroBrackets(&result_.brackets, directive_first_bracket_);
    const MacroImbalance shape{static_cast<int>(result_.directives.size()) - 1, macro_brackets_.Opens(),
                               macro_brackets_.Closes()};
    if (shape.opens != 0 || shape.closes != 0) result_.macro_imbalances.push_back(shape);
    macro_brackets_ = MacroBracketShape();
  }
  in_directive_ = false;
}

// At the end of the text: the chosen branches still open end with it, and
// the conditionals to look at again are named.
void ScanState::EndBranches() {
  for (; !chosen_starts_.empty(); chosen_starts_.pop_back()) {
    result_.chosen_branches.push_back(ScanResult::ByteRange{chosen_starts_.back(), static_cast<std::uint32_t>(n_)});
  }
  result_.branch_choices = SortedByGroup(branches_.Disagreeing());
  result_.surrounding_choices = SortedByGroup(branches_.Surrounding());
}

}  // namespace diag::scanning
