/*
 * Pins the wording of messages and notes in English and Chinese, on diagnostics built by hand
 * rather than found in a text. Make and Wrong give the basic records, and the tests then set the
 * flags that choose a branch in MessageText and NotesOf. Because the strings are compared whole, a
 * change of wording has to be made here too. No TextPlaces is passed, so the places in the texts
 * come from the stored line and column.
 */
#include "diagnostics/formats/messages.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

Diagnostic Make(DiagnosticKind kind, char bracket) {
  Diagnostic d;
  d.kind = kind;
  d.bracket = bracket;
  d.at = Position{40, 12, 9};
  return d;
}

// A ')' at 12:9 that arrives while the '[' of 12:5 is still open.
Diagnostic Wrong() {
  Diagnostic d = Make(DiagnosticKind::kWrongCloser, ')');
  d.has_other = true;
  d.other = Position{30, 12, 5};
  d.other_bracket = '[';
  return d;
}

// One diagnostic with its expected message in both languages.
struct TextCase {
  Diagnostic diagnostic;
  const char* english;
  const char* chinese;
};

TEST(Messages, EveryKindInBothLanguages) {
  // The comment and literal kinds pass 0 as the bracket, because their messages name none.
  const TextCase cases[] = {
      {Make(DiagnosticKind::kUnmatchedCloser, '}'), "unmatched '}'", "'}' 没有与之配对的开括号"},
      {Wrong(), "expected ']' to close '[' at 12:5, found ')'", "应为 ']' 以闭合 12:5 处的 '['，却遇到 ')'"},
      {Make(DiagnosticKind::kNeverClosed, '('), "'(' opened here is never closed", "此处的 '(' 始终没有闭合"},
      {Make(DiagnosticKind::kUnterminatedComment, 0), "unterminated comment", "注释没有结束"},
      {Make(DiagnosticKind::kUnterminatedString, 0), "unterminated string literal", "字符串字面量没有结束"},
      {Make(DiagnosticKind::kUnterminatedChar, 0), "unterminated character literal", "字符字面量没有结束"},
      {Make(DiagnosticKind::kStrayCommentEnd, 0), "'*/' outside a comment", "注释之外的 '*/'"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(MessageText(c.diagnostic, Lang::kEnglish), c.english);
    EXPECT_EQ(MessageText(c.diagnostic, Lang::kChinese), c.chinese);
  }
}

TEST(Messages, WrongCloserNotesTheOpener) {
  const std::vector<Note> notes = NotesOf(Wrong(), Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  // Column 5 is the opener's; the closer, where the error itself is shown, is at column 9.
  EXPECT_EQ(notes[0].at.column, 5);
  EXPECT_EQ(notes[0].text, "'[' opened here");
}

TEST(Messages, CutOffOpenerNotesTheCloser) {
  // The '(' of 12:9 is still open when a '}' comes at 13:1. Without a hint or a confidence the
  // note on that '}' is the single one.
  Diagnostic d = Make(DiagnosticKind::kNeverClosed, '(');
  d.has_other = true;
  d.other = Position{50, 13, 1};
  d.other_bracket = '}';
  const std::vector<Note> notes = NotesOf(d, Lang::kChinese);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, "此 '}' 之前应有 ')'");
}

TEST(Messages, AGuessOfMediumOrHighConfidenceIsShownAtTheFix) {
  Diagnostic lost = Make(DiagnosticKind::kNeverClosed, '{');
  lost.has_hint = true;
  lost.hint = Position{60, 14, 5};
  lost.confidence = Confidence::kHigh;
  // With a hint and high confidence the message names what is missing, and 12:9 inside it leads
  // back to the opener.
  EXPECT_EQ(MessageText(lost, Lang::kEnglish), "missing '}' ('{' at 12:9 is never closed)");
  EXPECT_EQ(MessageText(lost, Lang::kChinese), "缺少 '}'（12:9 处的 '{' 始终没有闭合）");
  std::vector<Note> notes = NotesOf(lost, Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].at.line, 12);
  EXPECT_EQ(notes[0].text, "'{' opened here; the missing '}' is placed by the indentation (confidence: high)");
  EXPECT_EQ(NotesOf(lost, Lang::kChinese)[0].text, "'{' 在此处打开；缺少的 '}' 的位置按缩进判断（可信度：高）");

  Diagnostic orphan = Make(DiagnosticKind::kUnmatchedCloser, '}');
  orphan.has_hint = true;
  orphan.hint = Position{20, 10, 14};
  orphan.confidence = Confidence::kMedium;
  EXPECT_EQ(MessageText(orphan, Lang::kEnglish), "missing '{' ('}' at 12:9 has no opener)");
  EXPECT_EQ(NotesOf(orphan, Lang::kEnglish)[0].text,
            "'}' without an opener here; the missing '{' is placed by the indentation (confidence: medium)");

  // Placed by C's statements and a program's idioms, where the indentation
  // said nothing: the note says so.
  lost.placed_by_statements = true;
  // The same record with placed_by_statements set: only the reason and the confidence word change,
  // not the shape of the note.
  lost.confidence = Confidence::kMedium;
  EXPECT_EQ(NotesOf(lost, Lang::kEnglish)[0].text,
            "'{' opened here; the missing '}' is placed by the statements around it (confidence: medium)");
  EXPECT_EQ(NotesOf(lost, Lang::kChinese)[0].text, "'{' 在此处打开；缺少的 '}' 的位置按前后的语句判断（可信度：中）");
}

TEST(Messages, ALowGuessStaysANote) {
  Diagnostic lost = Make(DiagnosticKind::kNeverClosed, '{');
  lost.has_hint = true;
  lost.hint = Position{60, 14, 5};
  lost.confidence = Confidence::kLow;
  // The hint is the same as for the high guess, but low confidence keeps the error at the bracket
  // with the plain message of its kind.
  EXPECT_EQ(MessageText(lost, Lang::kEnglish), "'{' opened here is never closed");
  std::vector<Note> notes = NotesOf(lost, Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].at.line, 14);
  EXPECT_EQ(notes[0].text, "the indentation suggests the missing '}' belongs here (confidence: low)");
  EXPECT_EQ(NotesOf(lost, Lang::kChinese)[0].text, "按缩进判断，缺少的 '}' 应在此处（可信度：低）");

  // A confidence without a hint reaches the last branch of NotesOf, which explains that plain
  // nesting decided.
  Diagnostic plain = Make(DiagnosticKind::kNeverClosed, '{');
  plain.confidence = Confidence::kLow;
  notes = NotesOf(plain, Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, "the indentation gives no better guess than plain nesting (confidence: low)");
}

// A bracket found one too many is shown at itself, with the message of its
// kind, and the note says why.
TEST(Messages, ABracketOneTooManyIsShownAtItself) {
  // No flag gives a special reason here, so the note keeps the default one, about the indentation.
  // Without a hint the message stays "unmatched" despite the medium confidence.
  Diagnostic closer = Make(DiagnosticKind::kUnmatchedCloser, '}');
  closer.one_too_many = true;
  closer.confidence = Confidence::kMedium;
  EXPECT_EQ(MessageText(closer, Lang::kEnglish), "unmatched '}'");
  EXPECT_EQ(MessageText(closer, Lang::kChinese), "'}' 没有与之配对的开括号");
  std::vector<Note> notes = NotesOf(closer, Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].at.line, 12);
  EXPECT_EQ(notes[0].text,
            "where the indentation would place its '{', there is nothing to enclose: this '}' is one too many "
            "(confidence: medium)");
  EXPECT_EQ(NotesOf(closer, Lang::kChinese)[0].text,
            "按缩进判断，它的 '{' 该在的地方之后没有要围起来的代码：这个 '}' 是多余的（可信度：中）");

  // An opener without a more specific flag falls to the last opener reason, the second '{' on its
  // line.
  Diagnostic doubled = Make(DiagnosticKind::kNeverClosed, '{');
  doubled.one_too_many = true;
  doubled.confidence = Confidence::kHigh;
  EXPECT_EQ(MessageText(doubled, Lang::kEnglish), "'{' opened here is never closed");
  EXPECT_EQ(MessageText(doubled, Lang::kChinese), "此处的 '{' 始终没有闭合");
  notes = NotesOf(doubled, Lang::kEnglish);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].text, "the '{' after it on its line opens the block: this '{' is one too many (confidence: high)");
  EXPECT_EQ(NotesOf(doubled, Lang::kChinese)[0].text, "同一行其后的 '{' 打开了这个块：这个 '{' 是多余的（可信度：高）");

  // From here on one reason flag is set per record; which reason wins when several are set is not
  // covered.
  Diagnostic trailing = Make(DiagnosticKind::kNeverClosed, '{');
  trailing.one_too_many = true;
  trailing.encloses_nothing = true;
  trailing.confidence = Confidence::kMedium;
  EXPECT_EQ(NotesOf(trailing, Lang::kEnglish)[0].text,
            "no code follows it to the end of the file: this '{' is one too many (confidence: medium)");
  EXPECT_EQ(NotesOf(trailing, Lang::kChinese)[0].text, "它之后直到文件末尾再没有代码：这个 '{' 是多余的（可信度：中）");

  Diagnostic bare = Make(DiagnosticKind::kNeverClosed, '{');
  bare.one_too_many = true;
  bare.heads_nothing = true;
  bare.confidence = Confidence::kMedium;
  EXPECT_EQ(NotesOf(bare, Lang::kEnglish)[0].text,
            "no statement heads its block, and the braces pair without it: this '{' is one too many (confidence: "
            "medium)");
  EXPECT_EQ(NotesOf(bare, Lang::kChinese)[0].text,
            "没有语句头打开这个块，去掉它括号就都配对了：这个 '{' 是多余的（可信度：中）");

  Diagnostic keyword = Make(DiagnosticKind::kNeverClosed, '{');
  keyword.one_too_many = true;
  keyword.before_heads_paren = true;
  keyword.confidence = Confidence::kMedium;
  EXPECT_EQ(NotesOf(keyword, Lang::kEnglish)[0].text,
            "a statement's keyword is followed by its '(', not by a '{': this '{' is one too many (confidence: "
            "medium)");
  EXPECT_EQ(NotesOf(keyword, Lang::kChinese)[0].text,
            "语句的关键字后面应是它的 '('，不是 '{'：这个 '{' 是多余的（可信度：中）");

  // On a bracket that is one too many, placed_by_statements picks the reason and adds what the
  // bracket did; together with a hint, as in the test of sure guesses, it tells how the place was
  // found.
  Diagnostic early = Make(DiagnosticKind::kUnmatchedCloser, '}');
  early.one_too_many = true;
  early.placed_by_statements = true;
  early.confidence = Confidence::kMedium;
  EXPECT_EQ(NotesOf(early, Lang::kEnglish)[0].text,
            "statements that belong in a function follow it: this '}' ends the function too early and is one too "
            "many (confidence: medium)");
  EXPECT_EQ(NotesOf(early, Lang::kChinese)[0].text,
            "它之后还有只能写在函数里的语句：这个 '}' 过早结束了函数，是多余的（可信度：中）");
}

TEST(Messages, ALostParenthesisIsPlacedWhereItsExpressionEnds) {
  Diagnostic sure = Make(DiagnosticKind::kNeverClosed, '(');
  sure.has_hint = true;
  sure.hint = Position{60, 14, 5};
  sure.confidence = Confidence::kHigh;
  // back() takes the note on the guess, which NotesOf adds after a note on another bracket, if
  // there is one.
  EXPECT_EQ(NotesOf(sure, Lang::kEnglish).back().text,
            "'(' opened here; the missing ')' is placed where the expression ends (confidence: high)");
  EXPECT_EQ(NotesOf(sure, Lang::kChinese).back().text, "'(' 在此处打开；缺少的 ')' 的位置按表达式的结尾判断（可信度：高）");

  // A copy with the same hint and a lower confidence, so the differing text comes from the
  // confidence alone: the note moves from the opener to the hint and its sentence starts with the
  // reason.
  Diagnostic unsure = sure;
  unsure.confidence = Confidence::kLow;
  EXPECT_EQ(NotesOf(unsure, Lang::kEnglish).back().text,
            "where the expression ends, the missing ')' belongs here (confidence: low)");
  EXPECT_EQ(NotesOf(unsure, Lang::kChinese).back().text, "按表达式的结尾判断，缺少的 ')' 应在此处（可信度：低）");
}

// A ')' without an opener: its '(' is placed by the code before it, or the
// ')' is one too many.
TEST(Messages, ALostOpeningParenthesisIsPlacedByTheCodeBeforeIt) {
  // The hint at column 2 is on the same line as the ')' at column 9, so the '(' belongs earlier on
  // that line.
  Diagnostic lost = Make(DiagnosticKind::kUnmatchedCloser, ')');
  lost.has_hint = true;
  lost.hint = Position{33, 12, 2};
  lost.confidence = Confidence::kHigh;
  EXPECT_EQ(MessageText(lost, Lang::kEnglish), "missing '(' (')' at 12:9 has no opener)");
  EXPECT_EQ(MessageText(lost, Lang::kChinese), "缺少 '('（12:9 处的 ')' 没有与之配对的开括号）");
  EXPECT_EQ(NotesOf(lost, Lang::kEnglish).back().text,
            "')' without an opener here; the missing '(' is placed by the code before it (confidence: high)");
  EXPECT_EQ(NotesOf(lost, Lang::kChinese).back().text,
            "')' 在此处，没有开括号；缺少的 '(' 的位置按它前面的代码判断（可信度：高）");

  // The same closer without a hint but marked one too many: its reason speaks of the condition
  // before it, where a '}' with these flags would get the one about indentation.
  Diagnostic extra = Make(DiagnosticKind::kUnmatchedCloser, ')');
  extra.one_too_many = true;
  extra.confidence = Confidence::kMedium;
  EXPECT_EQ(MessageText(extra, Lang::kEnglish), "unmatched ')'");
  EXPECT_EQ(NotesOf(extra, Lang::kEnglish).back().text,
            "the condition before it is whole and nothing shows a '(' missing: this ')' is one too many "
            "(confidence: medium)");
  EXPECT_EQ(NotesOf(extra, Lang::kChinese).back().text,
            "它前面的条件已经完整，代码也没有显示哪里缺少 '('：这个 ')' 是多余的（可信度：中）");
}

// With confidence kNone and no flags, none of the branches in NotesOf applies and the list stays
// empty.
TEST(Messages, PlainProblemsHaveNoNotes) {
  EXPECT_TRUE(NotesOf(Make(DiagnosticKind::kUnmatchedCloser, ')'), Lang::kEnglish).empty());
}

}  // namespace
}  // namespace diag
