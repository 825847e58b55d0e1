#include "diagnostics/sarif_format.h"

#include <gtest/gtest.h>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

TEST(Sarif, LogOfOneRunWithResults) {
  const std::string text = "int f(void) {\n  if (x) {\n    g();\n  h();\n}\n";
  const std::string log = FormatSarif({{"dir\\demo.c", text, Diagnose(text)}}, Lang::kEnglish, "1.0.0.1");
  EXPECT_NE(log.find("\"version\": \"2.1.0\""), std::string::npos);
  EXPECT_NE(log.find("\"name\": \"kestrine-check\""), std::string::npos);
  EXPECT_NE(log.find("\"ruleId\": \"never-closed\""), std::string::npos);
  EXPECT_NE(log.find("\"text\": \"'{' opened here is never closed\""), std::string::npos);
  EXPECT_NE(log.find("\"uri\": \"dir/demo.c\""), std::string::npos);
  EXPECT_NE(log.find("\"startLine\": 2, \"startColumn\": 10, \"byteOffset\": 23"), std::string::npos);
  EXPECT_NE(log.find("\"relatedLocations\""), std::string::npos);
  EXPECT_NE(log.find("\"confidence\": \"high\""), std::string::npos);
  // JSON's brackets and strings nest as C's do: the log must balance.
  EXPECT_TRUE(Diagnose(log).empty()) << log;
}

TEST(Sarif, EmptyResultsForCleanFiles) {
  const std::string log = FormatSarif({{"a.c", "f();", {}}}, Lang::kEnglish, "1");
  EXPECT_NE(log.find("\"results\": []"), std::string::npos);
}

TEST(Sarif, ColumnsCountCharacters) {
  const std::string utf8 = "/* \xE4\xB8\xAD */ )";
  const std::string gbk = "/* \xD6\xD0 */ )";
  const std::string a = FormatSarif({{"a.c", utf8, Diagnose(utf8)}}, Lang::kEnglish, "1");
  const std::string b = FormatSarif({{"b.c", gbk, Diagnose(gbk)}}, Lang::kChinese, "1");
  EXPECT_NE(a.find("\"startColumn\": 9, \"byteOffset\": 10"), std::string::npos);
  EXPECT_NE(b.find("\"startColumn\": 9, \"byteOffset\": 9"), std::string::npos);
  EXPECT_NE(b.find("没有与之配对的开括号"), std::string::npos);
}

TEST(Sarif, JsonStrings) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
  EXPECT_EQ(JsonString("中"), "\"中\"");
}

TEST(Sarif, PathsBecomeUris) {
  const struct {
    const char* path;
    const char* uri;
  } cases[] = {
      {"src/a.c", "src/a.c"},
      {"src\\a b.c", "src/a%20b.c"},
      {"/home/u/a.c", "file:///home/u/a.c"},
      {"C:\\work\\a.c", "file:///C:/work/a.c"},
      {"dir/x:y.c", "dir/x%3Ay.c"},
      {"\xD6\xD0.c", "%D6%D0.c"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathToUri(c.path), c.uri) << c.path;
}

}  // namespace
}  // namespace diag
