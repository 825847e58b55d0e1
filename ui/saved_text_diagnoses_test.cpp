#include "ui/saved_text_diagnoses.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "diagnostics/diagnose.h"
#include "diagnostics/repair/quick_balance.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

namespace {

// The quick answer on a numbered text is the answer on the text it saves.
void ExpectSameAnswer(const std::string& source) {
  const std::string numbered = NumberLines(source);
  SCOPED_TRACE(numbered);
  EXPECT_EQ(diag::QuicklyBalanced(numbered, diag::LineStarts::kNumbered),
            diag::QuicklyBalanced(TextToSave(numbered)));
}

TEST(SavedTextDiagnoses, NumbersChangeNoQuickAnswer) {
  // Where a prefix stands beside what the pass reads around a line start.
  for (const char* source : {
           "#if 0\n(\n#endif\n",                          // '#' after a prefix
           "  #define OPEN {\nOPEN }\n",                   // and after blanks
           "s = \"a\\\\\n\"(\";\n",                        // an escape across a splice
           "s = \"a\\\n\";\n",                             // a literal across a splice
           "x = a *\\\n/ b;\n",                            // "*" splice "/"
           "a /\\\n* b */;\n",                             // "/" splice "*"
           "int a; \\\n#x\n{\n",                           // '#' on a spliced line
           "12.#if 0\n{\n#endif\n",                        // a typed prefix stays
       }) {
    ExpectSameAnswer(source);
  }
  // Texts of the bytes that matter, digits and dots among them.
  std::mt19937 random(11);
  const char* pieces[] = {"(", ")", "{", "}", "[", "]", "\"", "'", "/", "*", "\\", "\n", "\\\n", "\r\n",
                          "#", "#if 0\n", "#else\n", "#endif\n", "#define X ", " ", "1", ".", "x", "R\"x("};
  for (int round = 0; round < 3000; ++round) {
    std::string source;
    const int length = static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) source += pieces[random() % (sizeof pieces / sizeof pieces[0])];
    ExpectSameAnswer(source);
  }
}

TEST(SavedTextDiagnoses, FindWhatTheSavedTextHolds) {
  for (const char* source : {"int f(void) {\n  return 0;\n}\n", "int f(void) {\n  if (x) {\n    y();\n}\n",
                             "#if A\n{\n#else\n{\n#endif\n}\n/* open\n"}) {
    const std::string numbered = NumberLines(source);
    const auto shown = DiagnoseTextToSave(numbered);
    const auto saved = diag::Diagnose(TextToSave(numbered));
    ASSERT_EQ(shown.size(), saved.size()) << source;
    for (std::size_t k = 0; k < shown.size(); ++k) {
      EXPECT_EQ(shown[k].at.offset, saved[k].at.offset);
      EXPECT_EQ(shown[k].kind, saved[k].kind);
    }
  }
  // A text that is not numbered is diagnosed as it stands.
  EXPECT_EQ(DiagnoseTextToSave("2.{\n").size(), 1U);
  EXPECT_TRUE(DiagnoseTextToSave("2.{\n3.}\n").empty());
}

}  // namespace
