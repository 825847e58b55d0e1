/*
 * Runs a quick balance check first, and the full diagnosis only when that check fails.
 */
#include "ui/saved_text_diagnoses.h"

#include "diagnostics/diagnose.h"
#include "diagnostics/repair/quick_balance.h"
#include "engine/source_text.h"
#include "text/line_stripping.h"

std::vector<diag::Diagnostic> DiagnoseTextToSave(std::string_view numbered) {
  const std::string_view text = TextBeforeNul(numbered);
  // This must agree with what TextToSave strips, or the quick answer would not hold for the saved
  // text.
  const diag::LineStarts starts =
      SaveStripsLineNumbers(text) ? diag::LineStarts::kNumbered : diag::LineStarts::kAsIs;
  if (diag::QuicklyBalanced(text, starts)) return {};
  return diag::DiagnoseInFull(TextToSave(text));
}
