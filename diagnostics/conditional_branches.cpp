#include "diagnostics/conditional_branches.h"

#include <algorithm>

#include "diagnostics/c_words.h"
#include "diagnostics/scan_types.h"

namespace diag {

namespace {

bool Opens(std::string_view name) { return name == "if" || name == "ifdef" || name == "ifndef"; }
bool Switches(std::string_view name) { return name == "else" || name.substr(0, 4) == "elif"; }

bool IsBlankInLine(char c) { return c == ' ' || c == '\t'; }

// Adds a bracket to a shape: a closer cancels the opener it fits.
void Push(std::string* shape, char c) {
  if (!IsOpener(c) && !shape->empty() && shape->back() == PartnerOf(c)) {
    shape->pop_back();
  } else {
    shape->push_back(c);
  }
}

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
  if (head.name.size() >= 2 && head.name.substr(0, 2) == "if") {
    const std::size_t feed = text.find('\n', j);
    const std::string_view rest = text.substr(j, feed == std::string_view::npos ? std::string_view::npos : feed - j);
    head.about_cplusplus = rest.find("__cplusplus") != std::string_view::npos;
  }
  return head;
}

void ConditionalBranches::Follow(std::string_view name, bool zero, bool about_cplusplus) {
  if (LeftOut()) {
    if (Opens(name)) {
      ++left_out_depth_;
    } else if (name == "endif") {
      if (--left_out_depth_ == 0) Close();
    } else if (left_out_depth_ == 1 && Switches(name) && !(name != "else" && zero)) {
      left_out_depth_ = 0;
      if (!open_.empty()) {
        ++open_.back().branch;
        StartBranch(&open_.back());
      }
    } else if (left_out_depth_ == 1 && Switches(name) && !open_.empty()) {
      ++open_.back().branch;  // another branch left out ("#elif 0")
    }
    return;
  }
  if (Opens(name)) {
    Open(name == "if" && zero, about_cplusplus);
  } else if (Switches(name)) {
    Switch();
  } else if (name == "endif") {
    Close();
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
  if (group->state == Branch::kLater) --later_branches_;
  group->state = state;
  if (state == Branch::kLater) ++later_branches_;
}

void ConditionalBranches::Open(bool zero, bool about_cplusplus) {
  Group group;
  group.id = next_id_++;
  group.on_purpose = about_cplusplus;
  group.choice = ChoiceFor(group.id);
  open_.push_back(group);
  if (zero) {
    open_.back().state = Branch::kZero;
    left_out_depth_ = 1;
  } else {
    StartBranch(&open_.back());
  }
}

void ConditionalBranches::StartBranch(Group* group) {
  if (group->reference < 0) group->reference = group->branch;
  const bool taken = group->choice >= 0 ? group->branch == group->choice : group->branch == group->reference;
  SetState(group, taken ? Branch::kTaken : Branch::kLater);
}

void ConditionalBranches::EndBranch(Group* group) {
  if (group->state == Branch::kZero) return;
  if (group->branch == group->reference) {
    group->reference_shape = group->shape;
  } else if (group->differs < 0 && group->shape != group->reference_shape) {
    group->differs = group->branch;
  }
  group->shape.clear();
}

void ConditionalBranches::Switch() {
  if (open_.empty()) return;
  Group& group = open_.back();
  EndBranch(&group);
  ++group.branch;
  StartBranch(&group);
}

void ConditionalBranches::Close() {
  if (open_.empty()) return;
  Group group = std::move(open_.back());
  EndBranch(&group);
  SetState(&group, Branch::kTaken);
  open_.pop_back();
  const int chosen = group.holds_choice >= 0 ? group.holds_choice : group.on_purpose ? -1 : group.differs;
  if (chosen >= 0 && chosen != group.reference && disagreeing_.size() < kMaxChoices) {
    disagreeing_.push_back(BranchChoice{group.id, chosen});
    if (group.holds_choice >= 0) surrounding_.push_back(BranchChoice{group.id, group.holds_choice});
    // Every conditional around it must take the branch that holds it.
    for (Group& outer : open_) {
      if (outer.branch != outer.reference && outer.holds_choice < 0) outer.holds_choice = outer.branch;
    }
  }
  if (!open_.empty()) {
    for (const char c : group.reference_shape) Push(&open_.back().shape, c);
  }
}

}  // namespace diag
