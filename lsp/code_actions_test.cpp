/*
 * Runs damaged C snippets through Diagnose and CodeActions and checks the resulting JSON. The main
 * check is a round trip: Applied performs an action's edit on the damaged text, and the result has
 * to equal the intended text. The other tests pin down which line an edit touches and which
 * diagnostics a byte range selects.
 */
#include "lsp/code_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/diagnose.h"
#include "lsp/open_documents.h"

namespace lsp {
namespace {

// `text` with the TextEdits of `action` applied (UTF-8 positions).
std::string Applied(std::string text, const nlohmann::json& action, const std::string& uri) {
  const nlohmann::json& edits = action.at("edit").at("changes").at(uri);
  // GoogleTest's fatal assertions need a function returning void, so the count is checked with
  // EXPECT.
  EXPECT_EQ(edits.size(), 1u);
  const nlohmann::json& range = edits[0].at("range");
  LspRange r{{range["start"]["line"], range["start"]["character"]}, {range["end"]["line"], range["end"]["character"]}};
  // The range is read as UTF-8 columns, so the action must have been made with kUtf8 too.
  ApplyRangeChange(text, r, edits[0].at("newText").get<std::string>(), PositionEncoding::kUtf8);
  return text;
}

TEST(CodeActions, EachFixRestoresTheText) {
  const struct {
    const char* name;
    std::string damaged;
    std::string original;
    const char* title;
    bool preferred;
  } cases[] = {
      {"a lost '}'", "int f(void)\n{\n    if (a) {\n        x();\n    return 0;\n}\n",
       "int f(void)\n{\n    if (a) {\n        x();\n    }\n    return 0;\n}\n", "Insert '}' here", true},
      {"an extra '}'", "int f(void)\n{\n    return 0;\n}\n}\n", "int f(void)\n{\n    return 0;\n}\n", "Remove '}'", true},
      {"a lost ')' after a wide character", "/* \xe4\xbd\xa0 */ int x = (1;\n", "/* \xe4\xbd\xa0 */ int x = (1);\n",
       "Insert ')' here", true},
  };
  const std::string uri = "file:///t.c";
  for (const auto& c : cases) {
    const auto diagnostics = diag::Diagnose(c.damaged);
    // The request spans the whole text. In the wide character case the character's 3 bytes count
    // as 3 units; counting it as 1 would put the ')' two bytes too early.
    const nlohmann::json actions =
        CodeActions(diagnostics, {uri, c.damaged, diag::Lang::kEnglish, PositionEncoding::kUtf8}, 0, c.damaged.size());
    // Stops the test before actions[0] is read from an array that may be empty.
    ASSERT_EQ(actions.size(), 1u) << c.name;
    EXPECT_EQ(actions[0]["title"], c.title) << c.name;
    EXPECT_EQ(actions[0]["isPreferred"], c.preferred) << c.name;
    EXPECT_EQ(actions[0]["diagnostics"][0]["source"], "kestrine") << c.name;
    EXPECT_EQ(Applied(c.damaged, actions[0], uri), c.original) << c.name;
  }
}

// The quick fix edits the line its diagnostic is on: a '}' one too many is
// diagnosed at itself and taken out there, not from a line where its '{'
// would go.
TEST(CodeActions, EditTheLineOfTheirDiagnostic) {
  const std::string text = "int f(int a) {\n    if (a) {\n        g();\n    }\n    }\n    return a;\n}\n";
  const std::string uri = "file:///t.c";
  const auto diagnostics = diag::Diagnose(text);
  const DiagnosticContext context{uri, text, diag::Lang::kEnglish, PositionEncoding::kUtf8};
  const nlohmann::json actions = CodeActions(diagnostics, context, 0, text.size());
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["title"], "Remove '}'");
  const nlohmann::json& diagnostic = actions[0]["diagnostics"][0];
  EXPECT_EQ(diagnostic["message"], "unmatched '}'");
  EXPECT_EQ(diagnostic["range"]["start"]["line"], 4);
  EXPECT_EQ(actions[0]["edit"]["changes"][uri][0]["range"]["start"]["line"], 4);
  EXPECT_EQ(Applied(text, actions[0], uri), "int f(int a) {\n    if (a) {\n        g();\n    }\n    return a;\n}\n");
  EXPECT_EQ(CodeActions(diagnostics, context, text.find("    }"), text.find("    }") + 5).size(), 0u);
}

TEST(CodeActions, OnlyForTheDiagnosticsInTheRange) {
  const std::string text = "int a = (1;\nint b;\nint c = (2;\n";
  const auto diagnostics = diag::Diagnose(text);
  const DiagnosticContext context{"file:///t.c", text, diag::Lang::kChinese, PositionEncoding::kUtf16};
  EXPECT_EQ(CodeActions(diagnostics, context, 0, text.size()).size(), 2u);
  // Bytes 12 to 18 are the middle line with its line break; the neighbours' diagnostics must not
  // leak in, although both range ends are inclusive.
  EXPECT_EQ(CodeActions(diagnostics, context, 12, 18).size(), 0u);
  const nlohmann::json last = CodeActions(diagnostics, context, 19, 30);
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0]["title"], "插入 ')'（在此处）");
}

}  // namespace
}  // namespace lsp
