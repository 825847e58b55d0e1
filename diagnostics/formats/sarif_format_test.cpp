/*
 * Checks the log by searching it for exact JSON fragments, so the writer's spacing and property
 * order are part of what is tested. Three of the cases run Diagnose on a small text and pass its
 * results to FormatSarif; another drives SarifLog directly to reach the failure path. Some also
 * feed the finished log back to Diagnose, whose bracket and string checks stand in for a JSON
 * parser.
 */
#include "diagnostics/formats/sarif_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

bool Has(const std::string& log, const std::string& part) { return log.find(part) != std::string::npos; }

TEST(Sarif, LogOfOneRunWithResults) {
  const std::string text = "int f(void) {\n  if (x) {\n    g();\n  h();\n}\n";
  const std::string log = FormatSarif("demo.c", text, Diagnose(text), Lang::kEnglish, "1.0.0.1", "file:///w/");
  EXPECT_TRUE(Has(log, "\"version\": \"2.1.0\"")) << log;
  EXPECT_TRUE(Has(log, "\"name\": \"kestrine-check\""));
  EXPECT_TRUE(Has(log, "\"originalUriBaseIds\": {\"%SRCROOT%\": {\"uri\": \"file:///w/\"}}"));
  EXPECT_TRUE(Has(log, "\"ruleId\": \"never-closed\""));
  EXPECT_TRUE(Has(log, "\"fullDescription\""));
  EXPECT_TRUE(Has(log, "\"help\": {\"text\""));
  // The result stands where the fix goes, and links the opener, its related location.
  EXPECT_TRUE(Has(log, "\"text\": \"missing '}' ('{' at 2:10 is never closed) — ['{' opened here; the missing '}' "
                       "is placed by the indentation (confidence: high)](1)\""))
      << log;
  EXPECT_TRUE(Has(log, "\"artifactLocation\": {\"uri\": \"demo.c\", \"uriBaseId\": \"%SRCROOT%\"}"));
  EXPECT_TRUE(Has(log, "\"region\": {\"startLine\": 4, \"startColumn\": 3, \"endLine\": 4, \"endColumn\": 4, "
                       "\"byteOffset\": 36}"));
  EXPECT_TRUE(Has(log, "\"startLine\": 2, \"startColumn\": 10, \"endLine\": 2, \"endColumn\": 11, \"byteOffset\": 23}}, "
                       "\"id\": 1"));
  EXPECT_TRUE(Has(log, "\"partialFingerprints\": {\"kestrineCodeHash/v1\": \""));
  EXPECT_TRUE(Has(log, "\"confidence\": \"high\""));
  EXPECT_TRUE(Has(log, "\"executionSuccessful\": true"));
  // JSON's brackets and strings nest as C's do: the log must balance.
  EXPECT_TRUE(Diagnose(log).empty()) << log;
}

TEST(Sarif, EmptyResultsForCleanFiles) {
  const std::string log = FormatSarif("a.c", "f();", {}, Lang::kEnglish);
  // The two brackets share a line only when no result was written.
  EXPECT_TRUE(Has(log, "\"results\": [],"));
  EXPECT_TRUE(Diagnose(log).empty()) << log;
}

TEST(Sarif, ColumnsCountCharacters) {
  // One character takes three bytes in the first text and two in the second, so the ')' is at
  // column 9 in both, but at byte 10 in one and byte 9 in the other.
  const std::string utf8 = "/* \xE4\xB8\xAD */ )";
  const std::string gbk = "/* \xD6\xD0 */ )";
  const std::string a = FormatSarif("a.c", utf8, Diagnose(utf8), Lang::kEnglish);
  const std::string b = FormatSarif("b.c", gbk, Diagnose(gbk), Lang::kChinese);
  EXPECT_TRUE(Has(a, "\"startColumn\": 9, \"endLine\": 1, \"endColumn\": 10, \"byteOffset\": 10"));
  EXPECT_TRUE(Has(b, "\"startColumn\": 9, \"endLine\": 1, \"endColumn\": 10, \"byteOffset\": 9"));
  EXPECT_TRUE(Has(b, "没有与之配对的开括号"));
  EXPECT_TRUE(Has(a, "\"text\": \"unmatched ')'\""));
}

TEST(Sarif, UnreadInputsAreRecordedAsFailures) {
  std::ostringstream out;
  SarifLog log(out, Lang::kEnglish, "1", "file:///w/");
  // No BeginFile is needed here, as a notification's location is built from its own path.
  log.Begin();
  log.Finish({{true, "gone.c", "gone.c: No such file or directory"}, {false, "", "3 more problems not shown"}},
             false);
  const std::string text = out.str();
  EXPECT_TRUE(Has(text, "\"executionSuccessful\": false"));
  EXPECT_TRUE(Has(text, "{\"level\": \"error\", \"message\": {\"text\": \"gone.c: No such file or directory\"}, "
                        "\"locations\": [{\"physicalLocation\": {\"artifactLocation\": {\"uri\": \"gone.c\", "
                        "\"uriBaseId\": \"%SRCROOT%\"}}}]}"))
      << text;
  EXPECT_TRUE(Has(text, "{\"level\": \"warning\", \"message\": {\"text\": \"3 more problems not shown\"}}"));
  EXPECT_TRUE(Diagnose(text).empty()) << text;
}

TEST(Sarif, FingerprintsFollowTheCodeNotTheLine) {
  const std::string before = "int a;\nf(x;\n";
  const std::string after = "int a;\n\n\nf(x;\n";
  const auto fingerprint = [](const std::string& log) {
    const std::size_t at = log.find("kestrineCodeHash/v1");
    // 50 characters cover the key (19), the punctuation up to the value (4), 16 hex digits and
    // ":1", 41 in all, so a change in either the hash or the occurrence number would show.
    return log.substr(at, 50);
  };
  EXPECT_EQ(fingerprint(FormatSarif("a.c", before, Diagnose(before), Lang::kEnglish)),
            fingerprint(FormatSarif("a.c", after, Diagnose(after), Lang::kEnglish)));
}

}  // namespace
}  // namespace diag
