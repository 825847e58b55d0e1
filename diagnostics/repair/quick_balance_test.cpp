#include "diagnostics/repair/quick_balance.h"

#include <gtest/gtest.h>

#include <string>

#include "diagnostics/scan/c_scanner.h"
#include "diagnostics/diagnose.h"

namespace diag {
namespace {

// The full scan's answer, which the quick pass must never contradict.
bool ScannerFindsBalance(std::string_view text) { return NothingToDiagnose(ScanC(text)); }

struct Case {
  const char* what;
  std::string text;
  bool quick;  // what QuicklyBalanced answers
  bool full;   // what the scanner finds
};

const Case kCases[] = {
    {"empty", "", true, true},
    {"plain code", "int main(void) { return f(a[1]); }\n", true, true},
    {"CR LF lines", "int f(void)\r\n{\r\n  return (1);\r\n}\r\n", true, true},
    {"brackets in literals", "s = \"(\\\"[{\"; c = '\\''; d = '(';\n", true, true},
    {"brackets in comments", "/* ( */ x; // {\nint y;\n", true, true},
    {"stars before a comment's end", "/**\n * a (\n **/\nint x[2];\n", true, true},
    {"'*' then a comment", "a = b */* c */ d;\n", true, true},
    {"both branches open a brace", "#if A\nint f() {\n#else\nint g() {\n#endif\n  return 0;\n}\n", true, true},
    {"prose left out by #if 0", "#if 0\ndon't ( */\n#else\nint x;\n#endif\n", true, true},
    {"a brace a macro opens", "#define BEGIN {\n#define END }\nBEGIN END\n", true, true},
    {"a spliced macro", "#define F(x) \\\n  do { (x); } while (0)\nF(1);\n", true, true},
    {"a macro's comment over two lines", "#define X /* a\n */ {\n#define Y }\nint y;\n", true, true},
    {"a directive ended by a // comment", "#if defined(A) // (\nint x;\n#endif\n", true, true},
    {"a raw string", "auto s = R\"x( ) \" )x\";\n", true, true},
    {"a splice in a string", "s = \"a\\\nb(\";\n", true, true},
    {"an escape before a splice", "s = \"a\\\\\nb\";\n", true, true},
    {"UTF-8 in a literal", "s = \"\xE4\xB8\xAD(\";\n", true, true},
    // 0xB1 0x5C is one code page 936 character: its trail byte is no escape.
    {"a code page 936 trail byte '\\'", "s = \"\xB1\\\"; t = '(';\n", true, true},
    {"a brace never closed", "int f() {\n  return 0;\n", false, false},
    {"a later branch that lost its closer", "#if A\nint f() { }\n#else\nint f() {\n#endif\n", false, false},
    {"a first branch that lost its closer", "#if A\nint f() {\n#else\nint f() { }\n#endif\n", false, false},
    {"a nested conditional's later branch", "#if A\n#else\n#if B\n(\n#else\n#endif\n#endif\n", false, false},
    {"a closer with no opener", "int x; }\n", false, false},
    {"crossed brackets", "{ ( }\n", false, false},
    {"an unterminated comment", "/* open\n", false, false},
    {"an unterminated string", "s = \"abc\n\";\n", false, false},
    {"a stray comment end", "a */ b;\n", false, false},
    {"a macro's parenthesis", "#define X (\nint y;\n", false, false},
    {"a macro closing before any opens", "#define END }\n#define BEGIN {\n", false, false},
    {"a macro body that lost its closer", "#define F(x) \\\n  do { (x); while (0)\nF(1);\n", false, false},
    {"a macro body in a later branch", "#if A\n#else\n#define F(x) { (x);\n#endif\n", false, false},
    {"a comment never ended in #if 0", "#if 0\n/* open\n#endif\n", false, false},
    {"an unterminated raw string", "s = R\"x(abc\n", false, false},
    // The literal left unfinished by "#if 0" ends the directive at its line
    // feed: the '\\' before it is a trail byte, no splice.
    {"a trail byte '\\' before a directive's end", "#if 0 \"\xD5\\\n#else\n{\n#endif\n", false, false},
    // Rare shapes left to the scanner, balanced all the same.
    {"a splice inside \"/*\"", "a /\\\n* c */;\n", false, true},
    {"a splice inside \"*/\"", "/* a *\\\n/ int b;\n", false, true},
    {"a // comment continued", "// note \\\n continued (\nint x;\n", false, true},
    {"'#' on a continued line", "int a; \\\n#x\n", false, true},
};

TEST(QuickBalance, AnswersAsTheScannerOrLeavesItToIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(QuicklyBalanced(c.text), c.quick);
    EXPECT_EQ(ScannerFindsBalance(c.text), c.full);
  }
}

// Blocks of 64 bytes and the stack's margin: long texts, deep nesting.
TEST(QuickBalance, LongAndDeepTexts) {
  std::string deep(60000, '(');
  deep += std::string(60000, ')');
  EXPECT_TRUE(QuicklyBalanced(deep));
  // Deeper nesting than any C is left to the full scan, which finds it balanced.
  const std::string deeper = std::string(70000, '[') + std::string(70000, ']');
  EXPECT_FALSE(QuicklyBalanced(deeper));
  EXPECT_TRUE(Diagnose(deeper).empty());
  EXPECT_FALSE(QuicklyBalanced(deep + ")"));
  EXPECT_FALSE(QuicklyBalanced(std::string(200, ')')));
  EXPECT_FALSE(QuicklyBalanced("(" + deep));
  std::string comment = "/*" + std::string(1000, '*') + "*/ x;";
  EXPECT_TRUE(QuicklyBalanced(comment));
  EXPECT_TRUE(QuicklyBalanced(std::string(500, ' ') + "\"" + std::string(300, 'a') + "\\\"\" {}"));
}

// Every text that one deleted byte makes of a file using each thing the
// pass follows: with no splice the quick answer is the scanner's answer,
// with one it never contradicts it.
TEST(QuickBalance, AgreesWithTheScannerOnEveryDeletion) {
  const std::string file =
      "#include <stdio.h>\n"
      "#define ZERO(p) do { memset((p), 0, sizeof *(p)); } while (0)\n"
      "#define OPEN {\n"
      "#define CLOSE }\n"
      "#if 0\nit's prose (\n#elif defined(X)\nint a[2] = {1, 2};\n#else\nint a[] = {3};\n#endif\n"
      "/* a (comment) { */\n"
      "static const char *s = \"a \\\"(\\\" [\" 'b';  // }\n"
      "int main(int argc, char **argv) {\r\n"
      "  if (argc > 1 && argv[1][0] == '{') { puts(\"brace\\n\"); }\n"
      "  return x */**/y;\n"
      "}\n";
  ASSERT_TRUE(QuicklyBalanced(file));
  std::size_t balanced = 0;
  for (std::size_t k = 0; k <= file.size(); ++k) {
    const std::string text = k == file.size() ? file : file.substr(0, k) + file.substr(k + 1);
    SCOPED_TRACE(text);
    const bool full = ScannerFindsBalance(text);
    if (text.find("\\\n") == std::string::npos) {
      EXPECT_EQ(QuicklyBalanced(text), full);
    } else if (QuicklyBalanced(text)) {
      EXPECT_TRUE(full);
    }
    balanced += full ? 1 : 0;
  }
  EXPECT_GT(balanced, 0U);  // both answers are tried
  EXPECT_LT(balanced, file.size());
}

}  // namespace
}  // namespace diag
