#include "engine/comment_pass.h"

#include <gtest/gtest.h>

#include "engine/report_messages.h"

namespace {

bool Balances(std::string_view text) {
  SourceText report;
  CommentPass(text, report);
  EXPECT_TRUE(report == report::kCommentSuccess || report == report::kCommentFailure) << text;
  return report == report::kCommentSuccess;
}

TEST(CommentPassTest, StatusLines) {
  const struct {
    const char* text;
    bool balances;
  } cases[] = {
      {"", true},
      {"1.int a;", true},
      {"1./* a */ b", true},
      {"1./* a", false},
      {"1.a */", false},
      {"1.x = a/b*c;", true},
      {"1.x /= 2; y *= 3;", true},
      {"1./** doc **/ x", false},
      {"1./***/ x", false},
      {"1./* a ***/ x", true},
      {"1./* a **/ x", false},
      {"1.//* x */ y", false},
      {"1.///* x */ y", true},
      {"1./*/* */ x", false},
      {"1./* x */ */ y", false},
      {"1.a = b; // */ c", false},
      {"1.p = \"/*\";", false},
      {"1./* /* */ */", true},
      {"1./* /* */", false},
      // Runs of '*' and '/' are taken in pairs from their first byte.
      {"/**/", true},
      {"/*/", false},
      {"*/", false},
      {"***/", false},
      {"**/", true},
      {"//*", true},
      {"///*", false},
      {"/*/*", false},
      // A '/' or '*' as the last byte neither opens nor closes.
      {"1.a/", true},
      {"1.a*", true},
      {"1.a***", true},
      {"/* x *", false},
      {"1./* x */", true},
      // The text ends at its first NUL.
      {"/* \0 */", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Balances(c.text), c.balances) << c.text;
}

TEST(CommentPassTest, ManyOpenCommentsAreReleased) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "/*";
  EXPECT_FALSE(Balances(text));
  for (int i = 0; i < 100000; ++i) text += "*/";
  EXPECT_TRUE(Balances(text));
}

}  // namespace
