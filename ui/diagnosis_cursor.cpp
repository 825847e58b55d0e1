/*
 * Keeps an index into the diagnoses and moves it modulo their count.
 */
#include "ui/diagnosis_cursor.h"

#include <utility>

void DiagnosisCursor::Reset(std::vector<diag::Diagnostic> diagnoses) {
  diagnoses_ = std::move(diagnoses);
  index_ = 0;
}

void DiagnosisCursor::Next() {
  if (diagnoses_.empty()) return;
  index_ = (index_ + 1) % diagnoses_.size();
}

void DiagnosisCursor::Previous() {
  if (diagnoses_.empty()) return;
  // Adding the size first avoids unsigned underflow: of 3, index 0 goes to 2.
  index_ = (index_ + diagnoses_.size() - 1) % diagnoses_.size();
}
