// The diagnoses of the last check and the one the window shows: F8 goes to
// the next, Shift+F8 to the previous, both wrapping around. A new list
// starts at its first diagnosis; an empty list has none to show.
#pragma once

#include <cstddef>
#include <vector>

#include "diagnostics/diagnostic.h"

class DiagnosisCursor {
 public:
  void Reset(std::vector<diag::Diagnostic> diagnoses);
  void Clear() { Reset({}); }

  bool Empty() const { return diagnoses_.empty(); }
  std::size_t Count() const { return diagnoses_.size(); }
  // From 0; meaningful only when not Empty().
  std::size_t Index() const { return index_; }
  // Must not be called when Empty().
  const diag::Diagnostic& Current() const { return diagnoses_[index_]; }

  // Both do nothing on an empty list.
  void Next();
  void Previous();

 private:
  std::vector<diag::Diagnostic> diagnoses_;
  std::size_t index_ = 0;
};
