// Finds every bracket and comment problem of a C text, with the likely
// culprit when the braces do not balance.
//
// The result is in text order of the primary positions (PrimaryLocation:
// where each problem is shown); an empty result means the text balances.
// The text may hold any bytes; positions are kept
// in 32 bits, so it must be smaller than 4 GiB. The work grows linearly with
// the text (the culprit search re-pairs the brackets at most a fixed number
// of times). A text with more than kManyProblems problems in its plain
// nesting is no C with a few brackets forgotten (a generated or mangled
// file, or no C at all): the culprit search has nothing to go on there, and
// the answer is its plain nesting (plain_nesting.h), read in one pass that
// keeps only the problems shown, in memory the text's size bounds.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "diagnostics/diagnostic.h"
#include "diagnostics/scan/scan_types.h"

namespace diag {

constexpr std::size_t kManyProblems = 10000;

struct DiagnoseOptions {
  bool use_indentation = true;  // false: the plain nesting answer only
  // The caller shows only the first `max_problems` problems in text order of
  // their primary positions (0: all). The result then holds at most that
  // many, and they are exactly the first ones of the unlimited answer.
  std::size_t max_problems = 0;
};

// The problems a caller shows, and how many more the text has (an exact
// count).
struct DiagnoseAnswer {
  std::vector<Diagnostic> problems;
  std::size_t left_out = 0;
};

DiagnoseAnswer DiagnoseFirst(std::string_view text, const DiagnoseOptions& options = {});

// DiagnoseFirst's problems alone.
std::vector<Diagnostic> Diagnose(std::string_view text, const DiagnoseOptions& options = {});

// The same, without first asking QuicklyBalanced (quick_balance.h) whether
// there is anything to find: for a caller that has asked it already. It
// returns every problem (max_problems is DiagnoseFirst's).
std::vector<Diagnostic> DiagnoseInFull(std::string_view text, const DiagnoseOptions& options = {});

// Whether a scan leaves nothing to report: no lexical problem, every bracket
// paired, every conditional's branches of one shape, every macro body's
// braces paired or excused. QuicklyBalanced (quick_balance.h) says true only
// for such texts. (Diagnose may find nothing in a few texts that fail it:
// branches of different shapes that each balance with the code around.)
bool NothingToDiagnose(const ScanResult& scan);

}  // namespace diag
