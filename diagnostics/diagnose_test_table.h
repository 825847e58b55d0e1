// The table form of the diagnosis tests: a text, and its diagnostics
// rendered one per line. diagnose_test.cpp defines the tests of the
// fixture; it and its siblings instantiate them with their tables.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/diagnose.h"

namespace diag {

// One diagnostic as "LINE:COL KIND BRACKET", then " / L:C B" for the other
// bracket, " -> L:C" for the place of a guess, " extra" for a bracket one
// too many, and the guess's confidence.
inline std::vector<std::string> Render(const std::vector<Diagnostic>& diagnostics) {
  static const char* const kKinds[] = {"unmatched", "wrong", "never-closed", "unterminated-comment",
                                       "unterminated-string", "unterminated-char", "stray-end"};
  static const char* const kSure[] = {"", "low", "medium", "high"};
  std::vector<std::string> out;
  for (const Diagnostic& d : diagnostics) {
    std::string s = std::to_string(d.at.line) + ":" + std::to_string(d.at.column) + " " +
                    kKinds[static_cast<int>(d.kind)];
    if (d.bracket != 0) s += std::string(" ") + d.bracket;
    if (d.has_other) s += " / " + std::to_string(d.other.line) + ":" + std::to_string(d.other.column) + " " + d.other_bracket;
    if (d.has_hint) s += " -> " + std::to_string(d.hint.line) + ":" + std::to_string(d.hint.column);
    if (d.one_too_many) s += " extra";
    if (d.confidence != Confidence::kNone) s += std::string(" ") + kSure[static_cast<int>(d.confidence)];
    out.push_back(s);
  }
  return out;
}

struct Case {
  const char* name;
  const char* text;
  std::vector<std::string> expected;
};

class Diagnosing : public testing::TestWithParam<Case> {};

inline std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }

}  // namespace diag
