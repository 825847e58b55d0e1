/*
 * Follows a text's conditionals as it is read, picks a branch of each to take, and finds those
 * whose branches leave different brackets unpaired. Follow drives it: Open, Switch and Close keep
 * a stack of groups, while NoteBracket adds to the innermost group's shape, what remains once
 * brackets cancel. EndBranch compares shapes with that of the reference branch, and Close records
 * a branch that differs, as a choice for another reading. Tests of macros are remembered, so that
 * later conditionals on them agree. Directives and brackets must come in text order.
 */
#include "diagnostics/preprocessor/conditional_branches.h"

#include <algorithm>

#include "diagnostics/scan/scan_types.h"

namespace diag {

namespace {

bool Opens(std::string_view name) { return name == "if" || name == "ifdef" || name == "ifndef"; }
bool Switches(std::string_view name) { return name == "else" || name.substr(0, 4) == "elif"; }

// Adds a bracket to a shape: a closer cancels the opener it fits.
void Push(std::string* shape, char c) {
  // A closer that fits nothing stays: "(" then "}" gives "(}", and a ")" after that no longer
  // cancels the "(".
  if (!IsOpener(c) && !shape->empty() && shape->back() == PartnerOf(c)) {
    shape->pop_back();
  } else {
    shape->push_back(c);
  }
}

}  // namespace

void ConditionalBranches::Follow(const DirectiveHead& head) {
  const std::string_view name = head.name;
  // The depth is 1 in the left-out branch itself and grows with each conditional nested there, so
  // only an "#else" or "#elif" at depth 1 belongs to the group on the stack. Nested ones are not
  // pushed and take no id.
  if (LeftOut()) {
    if (Opens(name)) {
      ++left_out_depth_;
    } else if (name == "endif") {
      if (--left_out_depth_ == 0) Close();
    } else if (left_out_depth_ == 1 && Switches(name) && !open_.empty()) {
      Group& group = open_.back();
      ++group.branch;
      if (!group.decided && head.value != Known::kFalse) {
        left_out_depth_ = 0;
        StartBranch(&group, head);
      }
    }
    return;
  }
  if (Opens(name)) {
    Open(head);
  } else if (Switches(name)) {
    Switch(head);
  } else if (name == "endif") {
    Close();
  } else if ((name == "define" || name == "undef") && assumed_.count(std::string(head.macro)) != 0) {
    Assume(head.macro, name == "define");
  }
}

int ConditionalBranches::ChosenOpen() const {
  int count = 0;
  for (const Group& group : open_) {
    if (group.choice >= 0 && group.state == Branch::kTaken && group.branch == group.choice &&
        group.choice != group.reference) {
      ++count;
    }
  }
  return count;
}

void ConditionalBranches::NoteBracket(char c) {
  if (LeftOut() || open_.empty()) return;
  Push(&open_.back().shape, c);
}

int ConditionalBranches::ChoiceFor(int id) const {
  const auto found = std::lower_bound(choices_.begin(), choices_.end(), id,
                                      [](const BranchChoice& c, int group) { return c.group < group; });
  return found != choices_.end() && found->group == id ? found->branch : -1;
}

void ConditionalBranches::SetState(Group* group, Branch state) {
  // Keeps later_branches_ equal to the number of open groups whose state is kLater.
  if (group->state == Branch::kLater) --later_branches_;
  group->state = state;
  if (state == Branch::kLater) ++later_branches_;
}

bool ConditionalBranches::DecidedFalse(const DirectiveHead& head) const {
  if (head.macro.empty()) return false;
  const auto found = assumed_.find(std::string(head.macro));
  // Inside "#ifdef A", A is assumed defined, so a nested "#ifndef A" is decided false. A macro
  // with no entry decides nothing.
  return found != assumed_.end() && found->second != head.tests_defined;
}

void ConditionalBranches::Assume(std::string_view macro, bool defined) {
  if (macro.empty()) return;
  std::string key(macro);
  const auto found = assumed_.find(key);
  if (found == assumed_.end() && assumed_.size() >= kMaxMacros) return;
  // Inside a branch not taken, only until that branch ends.
  if (Skipped()) undo_.push_back(Undo{key, found == assumed_.end() ? Undo::kNone : found->second ? Undo::kDefined : Undo::kUndefined});
  if (found != assumed_.end()) {
    found->second = defined;
  } else {
    assumed_.emplace(std::move(key), defined);
  }
}

void ConditionalBranches::UndoTo(std::size_t mark) {
  // Newest first: when a macro changed twice since the mark, its oldest value is the one put back
  // last.
  while (undo_.size() > mark) {
    const Undo& undo = undo_.back();
    if (undo.was == Undo::kNone) {
      assumed_.erase(undo.macro);
    } else {
      assumed_[undo.macro] = undo.was == Undo::kDefined;
    }
    undo_.pop_back();
  }
}

// Inside a branch its own test holds, and those of the branches before it
// did not.
void ConditionalBranches::AssumeInside(const Group& group, const DirectiveHead& head) {
  // In the "#else" of "#ifdef A", A is assumed undefined.
  for (const MacroTest& test : group.tests) Assume(test.macro, !test.defined);
  Assume(head.macro, head.tests_defined);
}

void ConditionalBranches::Open(const DirectiveHead& head) {
  Group group;
  group.id = next_id_++;
  group.on_purpose = head.about_cplusplus;
  group.choice = ChoiceFor(group.id);
  open_.push_back(std::move(group));
  if (head.value == Known::kFalse) {
    LeaveOut(&open_.back());
  } else {
    StartBranch(&open_.back(), head);
  }
}

void ConditionalBranches::LeaveOut(Group* group) {
  SetState(group, Branch::kLeftOut);
  left_out_depth_ = 1;
}

void ConditionalBranches::StartBranch(Group* group, const DirectiveHead& head) {
  // The reference is the first branch the assumptions do not rule out, whatever the choice, so
  // comparisons have the same base when another branch is taken. It stays -1 when every branch is
  // ruled out.
  if (group->reference < 0 && !DecidedFalse(head)) group->reference = group->branch;
  const bool taken = group->choice >= 0 ? group->branch == group->choice : group->branch == group->reference;
  SetState(group, taken ? Branch::kTaken : Branch::kLater);
  // The mark comes before the branch's own assumptions, so that UndoTo takes those back too.
  group->undo_mark = undo_.size();
  AssumeInside(*group, head);
  if (!head.macro.empty()) group->tests.push_back(MacroTest{std::string(head.macro), head.tests_defined});
  if (head.value == Known::kTrue) group->decided = true;
}

void ConditionalBranches::Compare(Group* group, int branch, const std::string& shape, const std::string& reference) {
  if (group->differs < 0 && shape != reference) group->differs = branch;
}

void ConditionalBranches::EndBranch(Group* group) {
  if (group->state == Branch::kLeftOut) return;
  // What a taken branch assumed stays in force after it, so a later test of the same macro goes
  // the same way.
  if (group->state == Branch::kLater) UndoTo(group->undo_mark);
  if (group->branch == group->reference) {
    group->reference_shape = group->shape;
    for (const auto& [branch, shape] : group->before_reference) Compare(group, branch, shape, group->reference_shape);
    group->before_reference.clear();
  } else if (group->reference < 0) {
    // No reference yet: the shape waits until one ends, or until Close compares it with an empty
    // one.
    group->before_reference.emplace_back(group->branch, std::move(group->shape));
  } else {
    Compare(group, group->branch, group->shape, group->reference_shape);
  }
  group->shape.clear();
}

void ConditionalBranches::Switch(const DirectiveHead& head) {
  if (open_.empty()) return;
  Group& group = open_.back();
  EndBranch(&group);
  ++group.branch;
  if (group.decided || head.value == Known::kFalse) {
    LeaveOut(&group);
  } else {
    StartBranch(&group, head);
  }
}

void ConditionalBranches::Close() {
  if (open_.empty()) return;
  Group group = std::move(open_.back());
  EndBranch(&group);
  // No branch was taken: the reading took an empty one.
  for (const auto& [branch, shape] : group.before_reference) Compare(&group, branch, shape, std::string());
  // Takes a group that ends in a kLater branch out of the count before it leaves the stack.
  SetState(&group, Branch::kTaken);
  open_.pop_back();
  // A disagreement nested inside comes first; a group marked on_purpose is not recorded for its
  // own differing shapes.
  const int chosen = group.holds_choice >= 0 ? group.holds_choice : group.on_purpose ? -1 : group.differs;
  // A conditional that holds one to be seen takes the branch that holds it
  // even when that is its reference: a choice made before it may decide
  // that branch false in the other reading.
  if (chosen >= 0 && (chosen != group.reference || group.holds_choice >= 0) && disagreeing_.size() < kMaxChoices) {
    // Entries come in order of closing, an inner group 1 before its outer group 0, whereas
    // ChoiceFor's binary search needs its choices in ascending group order.
    disagreeing_.push_back(BranchChoice{group.id, chosen});
    if (group.holds_choice >= 0 && group.holds_choice != group.reference) {
      surrounding_.push_back(BranchChoice{group.id, group.holds_choice});
    }
    // Every conditional around it must take the branch that holds it.
    for (Group& outer : open_) {
      if (outer.holds_choice < 0) outer.holds_choice = outer.branch;
    }
  }
  if (!open_.empty()) {
    // The outer branch counts this conditional as its reference branch, even when another was
    // taken, so the outer shape does not depend on the choice made here.
    for (const char c : group.reference_shape) Push(&open_.back().shape, c);
  }
}

}  // namespace diag
