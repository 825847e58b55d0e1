/*
 * Pins down what ScanC reports for small C texts, each chosen so that a simpler reader would go
 * wrong. One table compares the brackets that survive comments, literals, splices, double-byte
 * characters and preprocessor branches; another checks the kind and place of a single lexical
 * problem. The separate tests then look at the records behind these: positions, directive marks,
 * line starts and statement lines. The last two check IsValidUtf8, which tells UTF-8 from code
 * page 936 bytes. Each scan starts from its own text, so no state passes between tests.
 */
#include "diagnostics/scan/c_scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace diag {
namespace {

// Reduces a scan to its bracket characters in text order. Positions are left out, so a case tells
// which brackets count and not where they stand.
std::string Brackets(const std::string& text) {
  std::string out;
  for (const BracketToken& t : ScanC(text).brackets) out += t.ch;
  return out;
}

struct BracketCase {
  const char* name;
  // A std::string so that the NUL case arrives whole: its three bytes come with a length, where a
  // bare literal would end after the '('.
  std::string text;
  std::string brackets;
};

class ScannerBrackets : public testing::TestWithParam<BracketCase> {};

TEST_P(ScannerBrackets, FindsOnlyCodeBrackets) {
  EXPECT_EQ(Brackets(GetParam().text), GetParam().brackets);
}

// Some cases need tracing. In SplicedEscapedQuote the second backslash and the line feed form a
// splice, so the first backslash escapes the quote after it, the string stays open and the '(' is
// text. In GbkTrailBackslashInString the byte 5C belongs to the lead D5 and does not escape the
// closing quote. In MacroUnpairedBracketsLeftOut the braces of BEGIN and END and the last '(' of F
// drop out, which leaves "()" from F's parameters, "()" from "#if (A)" and "{}" from the code.
INSTANTIATE_TEST_SUITE_P(
    Traps, ScannerBrackets,
    testing::Values(
        BracketCase{"StringLiteral", "f(\"(]{\");", "()"},
        BracketCase{"CharLiterals", "c = '{'; d = ')'; e = '[';", ""},
        BracketCase{"EscapedQuoteInString", "s = \"a\\\"(\"; [", "["},
        BracketCase{"EscapedQuoteChar", "c = '\\''; f();", "()"},
        BracketCase{"EscapedBackslashEndsString", "s = \"\\\\\"; (x)", "()"},
        BracketCase{"BlockAndLineComments", "/* ( */ [ // {\n]", "[]"},
        BracketCase{"CommentsDoNotNest", "/* /* ( */ (", "("},
        BracketCase{"LineCommentSplicedOn", "// x \\\n{\n}", "}"},
        BracketCase{"LineCommentSplicedCrLf", "// x \\\r\n{\r\n}", "}"},
        BracketCase{"SplicedCommentOpener", "/\\\n* ( */ )", ")"},
        BracketCase{"SplicedCommentCloser", "/* ( *\\\n/ )", ")"},
        BracketCase{"SplicedString", "\"a\\\n(\" )", ")"},
        BracketCase{"SplicedEscapedQuote", "\"\\\\\n\" (", ""},
        BracketCase{"GbkTrailBytesInComment", "/* \xD5\x5B \xD5\x5D \xB1\x7B \xB1\x7D */ ()", "()"},
        BracketCase{"GbkTrailBackslashInString", "s = \"\xD5\x5C\"; (x)", "()"},
        BracketCase{"GbkTrailBracketInChar", "c = '\xB1\x7B'; {}", "{}"},
        BracketCase{"GbkTrailBackslashEndsLineComment", "// \xD5\x5C\n{}", "{}"},
        BracketCase{"GbkLeadBeforeNewlineInComment", "/* \xD5\n*/ ()", "()"},
        BracketCase{"Utf8Comment", "/* \xE4\xB8\xAD\xEF\xBC\x88 */ {}", "{}"},
        BracketCase{"Utf8StringBeforeEscapedQuote", "s = \"\xE4\xB8\xAD\\\"\"; ()", "()"},
        BracketCase{"NoFinalLineFeed", "int a[1]", "[]"},
        BracketCase{"IfZeroLeavesTextOut", "#if 0\n} ( don't\n#endif\n[]", "[]"},
        BracketCase{"IfZeroNestedThenElse", "#if 0 /* off */\n#ifdef X\n(\n#endif\n)\n#else\n{\n#endif\n}", "{}"},
        BracketCase{"IfZeroInsideComment", "/*\n#if 0\n*/\n()", "()"},
        BracketCase{"MacroUnpairedBracketsLeftOut", "#define BEGIN {\n#define END } }\n#define F(x) (x\n#if (A)\n{\n#endif\n}", "()(){}"},
        BracketCase{"MacroBracesThatPairStay", "#define F(x) do { \\\n  g(x); } while (0)\n", "(){()}()"},
        BracketCase{"LaterBranchesDoNotCount", "#ifdef A\nif (a) {\n#elif B\nif (b) {\n#else\n[\n#endif\n}", "(){}"},
        BracketCase{"NestedConditionalInFirstBranch", "#if A\n#ifdef B\n{\n#else\n{{\n#endif\n#else\n(\n#endif\n}", "{}"},
        BracketCase{"BranchAfterIfZeroCounts", "#if 0\n(\n#elif B\n{\n#else\n[\n#endif\n}", "{}"},
        BracketCase{"LaterBranchLiteralsStillRead", "#ifdef A\n{\n#else\ns = \"#endif {\";\n#endif\n}", "{}"},
        BracketCase{"IfZeroXIsNotLeftOut", "#if 0x1\n()\n#endif", "()"},
        BracketCase{"RawString", "s = R\"x(\"(]\n{)\")x\"; f()", "()"},
        BracketCase{"RawStringWithPrefix", "s = u8R\"(\\)\"; []", "[]"},
        BracketCase{"IdentifierEndingInRIsNoRawString", "FOR\"(\" ()", "()"},
        BracketCase{"NulIsAnOrdinaryByte", std::string("(\0)", 3), "()"}),
    [](const testing::TestParamInfo<BracketCase>& info) { return info.param.name; });

struct ProblemCase {
  const char* name;
  const char* text;
  LexProblemKind kind;
  // Line and column, both from 1, name the place where the comment or literal begins, not where
  // the scanner found that it has no end.
  int line;
  int column;
};

class ScannerProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(ScannerProblems, ReportsAtTheStart) {
  const ScanResult scan = ScanC(GetParam().text);
  // Asks for exactly one problem, so one mistake must not set off further reports. It is an ASSERT
  // because the lines below read problems[0].
  ASSERT_EQ(scan.problems.size(), 1u);
  EXPECT_EQ(scan.problems[0].kind, GetParam().kind);
  EXPECT_EQ(scan.problems[0].at.line, GetParam().line);
  EXPECT_EQ(scan.problems[0].at.column, GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Lexical, ScannerProblems,
    testing::Values(
        ProblemCase{"UnterminatedComment", "x;\n  /* abc\n(", LexProblemKind::kUnterminatedComment, 2, 3},
        ProblemCase{"UnterminatedString", "x = \"abc\n;", LexProblemKind::kUnterminatedString, 1, 5},
        ProblemCase{"UnterminatedStringAtEnd", "x = \"abc", LexProblemKind::kUnterminatedString, 1, 5},
        ProblemCase{"UnterminatedChar", "c = 'a\n", LexProblemKind::kUnterminatedChar, 1, 5},
        ProblemCase{"StrayCommentEnd", "a */ b", LexProblemKind::kStrayCommentEnd, 1, 3},
        ProblemCase{"CommentNestingAttempt", "/* a /* b */ c */", LexProblemKind::kStrayCommentEnd, 1, 16},
        ProblemCase{"UnterminatedRawString", "x;\ns = R\"(abc\n", LexProblemKind::kUnterminatedString, 2, 6},
        ProblemCase{"CommentOpenedInIfZero", "#if 0\n/* a\n#endif\n", LexProblemKind::kUnterminatedComment, 2, 1},
        ProblemCase{"TabIsOneColumn", "\t\t\"x", LexProblemKind::kUnterminatedString, 1, 3}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

TEST(Scanner, StarBeforeCommentIsNotAStrayEnd) {
  EXPECT_TRUE(ScanC("a = b */* c */ d;").problems.empty());
  EXPECT_TRUE(ScanC("a = b *// c\n").problems.empty());
}

TEST(Scanner, TextLeftOutByIfZeroHasNoLiteralProblems) {
  // In live code the apostrophe of "don't" would already begin a character literal that its line
  // does not close. Comments are the exception: they are still read inside "#if 0".
  EXPECT_TRUE(ScanC("#if 0\ndon't */ \"\n#endif\n").problems.empty());
}

TEST(Scanner, CodeResumesAfterAnUnterminatedString) {
  // The line feed ends the broken string, so both parentheses of the second line are code again.
  const ScanResult scan = ScanC("s = \"abc\n(x)");
  EXPECT_EQ(scan.problems.size(), 1u);
  EXPECT_EQ(scan.brackets.size(), 2u);
}

TEST(Scanner, PositionsAreLinesAndByteColumns) {
  // The second line starts at offset 3. Its '(' is at offset 4, column 2, as the tab is one
  // column; the character inside takes three bytes, so ')' is at offset 8, column 6. The third
  // line starts at offset 13, which puts '}' at offset 16, column 4.
  const ScanResult scan = ScanC("a\r\n\t(\xE4\xB8\xAD) /*\n*/ }");
  ASSERT_EQ(scan.brackets.size(), 3u);
  EXPECT_EQ(scan.brackets[0].at.line, 2);
  EXPECT_EQ(scan.brackets[0].at.column, 2);
  EXPECT_EQ(scan.brackets[1].at.column, 6);
  EXPECT_EQ(scan.brackets[2].at.line, 3);
  EXPECT_EQ(scan.brackets[2].at.column, 4);
  EXPECT_EQ(scan.brackets[2].at.offset, 16u);
}

TEST(Scanner, ReadsCodePage936OnlyWhenTheTextIsNotUtf8) {
  EXPECT_FALSE(ScanC("/* \xE4\xB8\xAD */").double_byte_gbk);
  // D6 would begin a two-byte UTF-8 character, but D0 is no continuation byte, so the text cannot
  // be UTF-8.
  EXPECT_TRUE(ScanC("/* \xD6\xD0 */").double_byte_gbk);
}

TEST(Scanner, MarksDirectiveBrackets) {
  const ScanResult scan = ScanC("#define X(a) { \\\n  (a) }\nf();");
  // Six brackets belong to the macro, whose splice carries the directive over to the second line,
  // and two to the call. The macro's brackets pair within it, so none is dropped.
  ASSERT_EQ(scan.brackets.size(), 8u);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(scan.brackets[i].in_directive) << i;
  EXPECT_FALSE(scan.brackets[6].in_directive);
}

TEST(Scanner, DescribesLineStarts) {
  const ScanResult scan = ScanC(
      "int f(void)\n"      // 1 code, starts a statement
      "{\n"                // 2 code
      "\tswitch (x) {\n"   // 3 code, indent 8
      "\tcase 1:\n"        // 4 label
      "out:\n"             // 5 label
      "#if A\n"            // 6 directive
      "\t\tg(a,\n"         // 7 code, indent 16
      "\t\t  b);\n"        // 8 code, not a statement start
      "  /* c\n"           // 9 comment
      "  */\n"             // 10 inside comment
      "\n"                 // 11 blank
      "\t}\n"              // 12 close brace
      "    std::x = 1;\n"  // 13 code, not a label
      "}");
  // The last line has no line feed and still gets its record. The checks below index up to
  // lines[13], hence the ASSERT.
  ASSERT_EQ(scan.lines.size(), 14u);
  const LineStart kinds[] = {LineStart::kCode, LineStart::kCode, LineStart::kCode, LineStart::kLabel,
                             LineStart::kLabel, LineStart::kDirective, LineStart::kCode, LineStart::kCode,
                             LineStart::kComment, LineStart::kInsideComment, LineStart::kBlank,
                             LineStart::kCloseBrace, LineStart::kCode, LineStart::kCloseBrace};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(scan.lines[i].kind, kinds[i]) << "line " << i + 1;
  EXPECT_EQ(scan.lines[2].indent, 8);
  EXPECT_EQ(scan.lines[6].indent, 16);
  // Two tabs reach 16 and two blanks add 2. Indents are widths with tabs to 8, unlike columns,
  // where a tab is one.
  EXPECT_EQ(scan.lines[7].indent, 18);
  EXPECT_TRUE(scan.lines[0].starts_statement);
  EXPECT_TRUE(scan.lines[6].starts_statement);
  // The line goes on with the arguments of the '(' left open above it.
  EXPECT_FALSE(scan.lines[7].starts_statement);
  EXPECT_EQ(scan.lines[6].first_byte, 'g');
  EXPECT_EQ(scan.lines[6].last_byte, ',');
  EXPECT_EQ(scan.lines[12].first_byte, 's');  // "std::x = 1;"
  EXPECT_EQ(scan.lines[12].last_byte, ';');
  EXPECT_EQ(scan.lines[8].last_byte, 0);      // only a comment
  EXPECT_EQ(scan.lines[10].first_byte, 0);    // blank
}

TEST(Scanner, LastCodeByteOfALineIgnoresATrailingComment) {
  const ScanResult scan = ScanC("if (a &&  // more\n    b == \"x\") /* c */\n");
  // The byte recorded is the last one of code, so a line that ends in an operator can be told even
  // with a comment after it.
  EXPECT_EQ(scan.lines[0].last_byte, '&');
  EXPECT_EQ(scan.lines[1].first_byte, 'b');
  EXPECT_EQ(scan.lines[1].last_byte, ')');
}

TEST(Scanner, RemembersWhereTheStatementBegan) {
  const ScanResult scan = ScanC("if (a &&\n    b) {\n}");
  ASSERT_EQ(scan.brackets.size(), 4u);
  EXPECT_EQ(scan.brackets[2].ch, '{');
  EXPECT_EQ(scan.brackets[2].statement_line, 1);
  EXPECT_FALSE(scan.brackets[2].first_on_line);
  EXPECT_TRUE(scan.brackets[3].first_on_line);
}

TEST(Utf8, Validates) {
  EXPECT_TRUE(IsValidUtf8("plain"));
  // One character of three bytes and one of four.
  EXPECT_TRUE(IsValidUtf8("\xE4\xB8\xAD\xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE4\xB8"));          // cut short
  EXPECT_FALSE(IsValidUtf8("\xD6\xD0\xCE\xC4"));  // code page 936
}

// ASCII is passed over eight bytes at a time: a character or a bad byte
// must count wherever it falls against those blocks.
TEST(Utf8, ValidatesAtEveryPlaceInALongerText) {
  // Eighteen paddings put the character at each of the eight places within a block at least twice,
  // in the first blocks and beyond them.
  for (std::size_t pad = 0; pad <= 17; ++pad) {
    const std::string before(pad, 'a');
    const std::string after = "; int x = 1;";
    EXPECT_TRUE(IsValidUtf8(before + "\xE4\xB8\xAD" + after)) << pad;
    EXPECT_TRUE(IsValidUtf8(before + after + after)) << pad;
    EXPECT_FALSE(IsValidUtf8(before + "\xC0\xAF" + after)) << pad;
    EXPECT_FALSE(IsValidUtf8(before + "\xD6\xD0" + after)) << pad;
    // The text ends inside a character, so the two bytes must be refused without a third to look
    // at.
    EXPECT_FALSE(IsValidUtf8(before + after + "\xE4\xB8")) << pad;
  }
}

}  // namespace
}  // namespace diag
