/*
 * Runs small C texts through Diagnose, writes the result as JSON or SARIF and reads it back with
 * nlohmann::json, so the checks compare parsed values and do not pin indentation or key order.
 * FormatJson and FormatSarif take one whole text; the test with several files drives JsonLog
 * itself: Begin, then for a file either BeginFile, its AddProblem calls and EndFile, or a single
 * OtherFile, and Finish last. The expected places are counted from the texts, so an edit to a text
 * moves them.
 */
#include "diagnostics/formats/json_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "diagnostics/diagnose.h"
#include "diagnostics/repair/fix_its.h"
#include "diagnostics/formats/sarif_format.h"

namespace diag {
namespace {

const char kLostBrace[] = "int f(void) {\n    if (x) {\n        y();\n    return 0;\n}\n";

TEST(JsonFormat, ProblemsWithPlacesRelatedPlacesAndTheFix) {
  const std::string text = kLostBrace;
  const std::string document = FormatJson("src/a.c", text, Diagnose(text), Lang::kEnglish, ColumnUnit::kByte, "9");
  const nlohmann::json j = nlohmann::json::parse(document);
  EXPECT_EQ(j["tool"]["version"], "9");
  // ASSERT ends the test here on a wrong size, since indexing a const json array past its end is
  // undefined.
  ASSERT_EQ(j["files"].size(), 1u);
  const nlohmann::json& file = j["files"][0];
  EXPECT_EQ(file["path"], "src/a.c");
  EXPECT_EQ(file["status"], "checked");
  ASSERT_EQ(file["problems"].size(), 1u);
  const nlohmann::json& p = file["problems"][0];
  EXPECT_EQ(p["rule"], "never-closed");
  EXPECT_EQ(p["message"], "missing '}' ('{' at 2:12 is never closed)");
  EXPECT_EQ(p["location"], (nlohmann::json{{"line", 4}, {"column", 5}, {"offset", 44}}));
  EXPECT_EQ(p["related"][0]["location"]["line"], 2);
  EXPECT_EQ(p["confidence"], "high");
  const nlohmann::json& fix = p["fixes"][0];
  EXPECT_EQ(fix["title"], "Insert '}'");
  EXPECT_EQ(fix["kind"], "insert");
  EXPECT_EQ(fix["begin"], fix["end"]);
  // The edit as a script would apply it repairs the text.
  std::string repaired = text;
  // With begin equal to end the replaced length is 0, so the text goes in before byte 44 and
  // nothing is lost.
  repaired.replace(fix["begin"]["offset"].get<std::size_t>(),
                   fix["end"]["offset"].get<std::size_t>() - fix["begin"]["offset"].get<std::size_t>(),
                   fix["text"].get<std::string>());
  EXPECT_TRUE(Diagnose(repaired).empty()) << repaired;
  EXPECT_EQ(j["omitted"], 0);
  EXPECT_EQ(j["successful"], true);
}

TEST(JsonFormat, CleanCutAndUncheckedFilesAndNamesThatAreNotUtf8) {
  std::ostringstream out;
  JsonLog log(out, Lang::kEnglish, ColumnUnit::kByte, "1");
  log.Begin();
  log.BeginFile("ok.c", "f();");
  log.EndFile(0);
  // 0xD6 would lead a two-byte sequence, but 0xD0 is no continuation byte, so both bytes are
  // replaced separately: two U+FFFD, EF BF BD twice.
  log.OtherFile("\xD6\xD0.c", "binary", "binary file (NUL byte at offset 3), not checked");
  log.BeginFile("cut.c", "f(;");
  log.AddProblem(Diagnose("f(;")[0]);
  log.EndFile(2);
  // The caller hands over the sum for the document, here 0 + 2.
  log.Finish(2, false);
  const nlohmann::json j = nlohmann::json::parse(out.str());
  EXPECT_EQ(j["files"][0]["problems"], nlohmann::json::array());
  EXPECT_EQ(j["files"][0]["omitted"], 0);
  EXPECT_FALSE(j["files"][1].contains("omitted"));
  EXPECT_EQ(j["files"][2]["problems"].size(), 1u);
  EXPECT_EQ(j["files"][2]["omitted"], 2);
  EXPECT_EQ(j["files"][1]["path"], "\xEF\xBF\xBD\xEF\xBF\xBD.c");
  EXPECT_EQ(j["files"][1]["status"], "binary");
  EXPECT_EQ(j["omitted"], 2);
  EXPECT_EQ(j["successful"], false);
}

// JSON and SARIF read the same record and fix-it: a '}' one too many is
// located at itself, and the fix takes it out of that line.
TEST(JsonFormat, TheFixIsOnTheProblemsLine) {
  const std::string text = "int f(int a) {\n    if (a) {\n        g();\n    }\n    }\n    return a;\n}\n";
  const nlohmann::json j =
      nlohmann::json::parse(FormatJson("a.c", text, Diagnose(text), Lang::kEnglish, ColumnUnit::kByte, "9"));
  const nlohmann::json& p = j["files"][0]["problems"][0];
  EXPECT_EQ(p["rule"], "unmatched-closer");
  EXPECT_EQ(p["message"], "unmatched '}'");
  EXPECT_EQ(p["location"]["line"], 5);
  EXPECT_EQ(p["fixes"][0]["kind"], "remove");
  EXPECT_EQ(p["fixes"][0]["begin"]["line"], 5);
  const nlohmann::json log = nlohmann::json::parse(FormatSarif("a.c", text, Diagnose(text), Lang::kEnglish));
  const nlohmann::json& result = log["runs"][0]["results"][0];
  EXPECT_EQ(result["locations"][0]["physicalLocation"]["region"]["startLine"], 5);
  EXPECT_EQ(result["fixes"][0]["artifactChanges"][0]["replacements"][0]["deletedRegion"]["startLine"], 5);
}

TEST(SarifFixes, TheFixAsAReplacementOfItsRegion) {
  // The extra ')' is byte 4, hence column 5; endColumn is one past it, and the empty
  // insertedContent makes the replacement a removal.
  const std::string text = "f(x));\n";
  const nlohmann::json log = nlohmann::json::parse(FormatSarif("a.c", text, Diagnose(text), Lang::kEnglish));
  const nlohmann::json& fix = log["runs"][0]["results"][0]["fixes"][0];
  EXPECT_EQ(fix["description"]["text"], "Remove ')'");
  const nlohmann::json& change = fix["artifactChanges"][0];
  EXPECT_EQ(change["artifactLocation"]["uri"], "a.c");
  const nlohmann::json& replacement = change["replacements"][0];
  EXPECT_EQ(replacement["deletedRegion"],
            (nlohmann::json{{"startLine", 1}, {"startColumn", 5}, {"endLine", 1}, {"endColumn", 6}, {"byteOffset", 4},
                            {"byteLength", 1}}));
  EXPECT_EQ(replacement["insertedContent"]["text"], "");
  // A result without a repair has no "fixes".
  const std::string wrong = "f(x];\n";
  const nlohmann::json other = nlohmann::json::parse(FormatSarif("a.c", wrong, Diagnose(wrong), Lang::kEnglish));
  EXPECT_FALSE(other["runs"][0]["results"][0].contains("fixes"));
}

}  // namespace
}  // namespace diag
