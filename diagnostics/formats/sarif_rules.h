// The rules of kestrine's diagnostics as SARIF describes them: one rule per
// kind of problem, with the texts GitHub code scanning shows (name, short
// and full description, help).
#pragma once

#include <cstddef>

#include "diagnostics/diagnostic.h"

namespace diag {

struct SarifRule {
  DiagnosticKind kind;
  const char* id;         // e.g. "never-closed"
  const char* name;       // e.g. "BracketNeverClosed"
  const char* short_text;
  const char* full_text;
  const char* help;       // plain text; also the markdown, which needs no markup
};

// Every rule, in the order of the log's "rules" array.
const SarifRule* SarifRules();
std::size_t SarifRuleCount();

// The index of the rule of `kind` in SarifRules().
std::size_t SarifRuleIndex(DiagnosticKind kind);

}  // namespace diag
