// Beginners' real bracket mistakes and their own repairs: a submission whose
// brackets do not balance (the diagnostics find a bracket problem in it),
// followed by the same student's next submission to the same exercise,
// which balances (the diagnostics find nothing). The truth is the student's
// repair: the bracket edits between the two (submission_diff.h), every other
// change left out, each placed on the lines of the broken program where the
// user must type the bracket (an insertion: DeletedBracketLines of
// accuracy_fix_lines.h, on the repaired program, carried over to the broken
// one line by line) or take it out (a deletion: ExtraBracketLines).
//
// A pair is kept only when its repair is clear: at most `max_edits` bracket
// edits, placed where the texts bear them out: a bracket taken out of a line
// that is otherwise the same in both programs (or holds nothing else), a
// bracket typed where the code around it is the same in both (so its lines
// carry over). Of the shortest edit scripts leaning either way, those the
// texts bear out must put the edits on the same lines: a '}' typed between
// two lines of code, before a '}' that closes the function, fits the bracket
// tokens either before or after that '}', and the texts say which. Every
// other pair is dropped, with the reason.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/accuracy_fix_lines.h"
#include "bench/beginners_corpus.h"
#include "diagnostics/diagnostic.h"

namespace accuracy {

// The student's repair of `broken` into `repaired`, as lines of `broken`.
struct Repair {
  bool clear = false;
  std::string reason;           // why it is not clear
  int edits = 0;                // bracket edits
  std::string repaired_brackets;  // the brackets of `repaired`, one character each
  std::vector<LineRange> fix_lines;  // one per edit, in text order
};
Repair RepairBetween(std::string_view broken, std::string_view repaired, int max_edits);

struct RealMistake {
  const Submission* broken = nullptr;
  const Submission* repaired = nullptr;  // nullptr: no later submission
  Repair repair;                         // kept when repair.clear
};

// Whether `found` (the diagnostics of a text) names a bracket problem.
bool HasBracketProblem(const std::vector<diag::Diagnostic>& found);

// `broken`, a text with a bracket problem, with `repaired` (nullptr: none)
// and the repair between them when the repaired text balances.
RealMistake MistakeOf(const Submission& broken, const Submission* repaired, int max_edits);

// Every submission of `submissions` (LoadSubmissions' order) with a bracket
// problem, each with the student's next submission and its repair.
std::vector<RealMistake> FindRealMistakes(const std::vector<Submission>& submissions, int max_edits);

}  // namespace accuracy
