/*
 * Checks how ApplyRangeChange edits a text by line and character, and how DiagnosticsOf keeps its
 * result on an open document until the document's flag is cleared.
 */
#include "lsp/open_documents.h"

#include <gtest/gtest.h>

#include <string>

namespace lsp {
namespace {

TEST(OpenDocuments, RangeChanges) {
  const struct {
    const char* name;
    std::string before;
    LspRange range;
    const char* text;
    std::string after;
  } cases[] = {
      {"insert", "ab\ncd\n", {{1, 1}, {1, 1}}, "X", "ab\ncXd\n"},
      {"replace across lines", "ab\ncd\n", {{0, 1}, {1, 1}}, "-", "a-d\n"},
      {"delete a line", "ab\ncd\nef", {{1, 0}, {2, 0}}, "", "ab\nef"},
      {"append past the end", "ab", {{5, 0}, {5, 0}}, "!", "ab!"},
      {"an end before the start", "abcd", {{0, 3}, {0, 1}}, "X", "abcXd"},
      {"after a character beyond U+FFFF", "\xf0\x9f\x98\x80;", {{0, 2}, {0, 3}}, "}", "\xf0\x9f\x98\x80}"},
  };
  for (const auto& c : cases) {
    std::string text = c.before;
    // Characters are counted in UTF-16 units: the emoji of the last case takes four bytes but two
    // units, so character 2 is the semicolon after it.
    ApplyRangeChange(text, c.range, c.text, PositionEncoding::kUtf16);
    EXPECT_EQ(text, c.after) << c.name;
  }
}

TEST(OpenDocuments, DiagnosticsAreFoundOncePerTextAndBounded) {
  OpenDocuments documents;
  std::string broken;
  for (int i = 0; i < 500; ++i) broken += "}\n";
  OpenDocument& doc = documents.Open("file:///a.c", broken, 3);
  EXPECT_EQ(DiagnosticsOf(doc).size(), kMaxDiagnostics);
  // A new text alone leaves `diagnosed` set, so the next call still gives the old list; clearing
  // the flag makes it look at the new text.
  doc.text = "int x;\n";  // not yet diagnosed again
  EXPECT_EQ(DiagnosticsOf(doc).size(), kMaxDiagnostics);
  doc.diagnosed = false;
  EXPECT_TRUE(DiagnosticsOf(doc).empty());
  documents.Close("file:///a.c");
  EXPECT_EQ(documents.Find("file:///a.c"), nullptr);
}

}  // namespace
}  // namespace lsp
