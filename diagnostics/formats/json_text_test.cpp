#include "diagnostics/formats/json_text.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

TEST(JsonText, StringLiterals) {
  const struct {
    std::string text;
    const char* json;
  } cases[] = {
      {"a\"b\\c\n\x01", R"("a\"b\\c\u000a\u0001")"},
      {"中", "\"中\""},
      {"\xD6\xD0.c", R"("\ufffd\ufffd.c")"},      // not UTF-8: replaced, the JSON stays valid
      {"\xE4\xB8", R"("\ufffd\ufffd")"},           // a cut sequence
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // a surrogate
      {std::string("a\0b", 3), R"("a\u0000b")"},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonText, SarifTextEscapesSquareBrackets) {
  EXPECT_EQ(SarifPlainText("unmatched ']' in a[1]"), R"(unmatched '\]' in a\[1\])");
}

}  // namespace
}  // namespace diag
