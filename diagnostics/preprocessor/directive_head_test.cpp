#include "diagnostics/preprocessor/directive_head.h"

#include <gtest/gtest.h>

#include <string>

namespace diag {
namespace {

// A directive line (from just after its '#') and what is read of it:
// "NAME VALUE MACRO" with VALUE 0, 1 or ?, MACRO "X" for a test that X is
// defined, "!X" for one that it is not, "-" for none.
std::string Read(const std::string& line) {
  const DirectiveHead head = ReadDirectiveHead(line, 0);
  const char value = head.value == Known::kFalse ? '0' : head.value == Known::kTrue ? '1' : '?';
  std::string macro = head.macro.empty() ? "-" : std::string(head.macro);
  if (!head.macro.empty() && !head.tests_defined) macro = "!" + macro;
  return std::string(head.name) + " " + value + " " + macro;
}

TEST(DirectiveHead, ReadsNameValueAndMacro) {
  const struct {
    const char* line;
    const char* read;
  } cases[] = {
      {"if 0\n", "if 0 -"},
      {"  if 1 /* on */ // and\n", "if 1 -"},
      {"elif 00\r\n", "elif 0 -"},
      {"if 0 && defined(A)\n", "if 0 -"},
      {"if 1 || B\n", "if 1 -"},
      {"if 0 && A || B\n", "if ? -"},   // "||" binds more loosely
      {"if 1 || A ? B : C\n", "if ? -"},
      {"if 0 < N\n", "if ? -"},
      {"if 0x0\n", "if ? -"},
      {"if 1 \\\n && A\n", "if ? -"},  // the condition goes on
      {"if 1 /* a comment\n going on */ && A\n", "if ? -"},
      {"ifdef X_1\n", "ifdef ? X_1"},
      {"ifndef X /* guard */\n", "ifndef ? !X"},
      {"if defined(X)\n", "if ? X"},
      {"elif defined X\n", "elif ? X"},
      {"if ! defined ( X ) // off\n", "if ? !X"},
      {"if defined(X) && defined(Y)\n", "if ? -"},
      {"if X\n", "if ? -"},
      {"define X 1\n", "define ? X"},
      {"undef X\n", "undef ? X"},
      {"else\n", "else ? -"},
      {"", " ? -"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.line), c.read) << c.line;
}

TEST(DirectiveHead, NotesConditionsAboutCplusplus) {
  EXPECT_TRUE(ReadDirectiveHead("ifdef __cplusplus\n", 0).about_cplusplus);
  EXPECT_TRUE(ReadDirectiveHead("if defined(__cplusplus) && X\n", 0).about_cplusplus);
  EXPECT_FALSE(ReadDirectiveHead("define __cplusplus_X\n", 0).about_cplusplus);
  EXPECT_FALSE(ReadDirectiveHead("ifdef X\n#if __cplusplus\n", 0).about_cplusplus);
}

}  // namespace
}  // namespace diag
