/*
 * Turns a Diagnostic into words in either language: MessageText gives the error line, NotesOf the
 * secondary positions. Both ask FixComesFirst, and their answers must agree: when it is true, the
 * message says what is missing and the note leads back to the bracket at d.at; otherwise the
 * message is about the bracket itself and a note may point to the guessed place. Places named
 * inside a message go through PlaceOf, while notes carry their positions unconverted and name no
 * line or column in their text.
 */
#include "diagnostics/formats/messages.h"

#include "diagnostics/primary_location.h"

namespace diag {

namespace {

// The std::string around the first quote is needed: adding a char to a bare literal would move the
// pointer instead of appending.
std::string Quoted(char c) { return std::string("'") + c + "'"; }

// "LINE:COL" of `p`, in the unit of `places` when given, else in bytes.
std::string PlaceOf(const Position& p, TextPlaces* places) {
  // Without `places` the stored line and column are used; with it they are ignored and both are
  // worked out again from the byte offset, which therefore has to belong to the same text.
  if (places == nullptr) return std::to_string(p.line) + ":" + std::to_string(p.column);
  const Place place = places->At(p.offset);
  return std::to_string(place.line) + ":" + std::to_string(place.column);
}

}  // namespace

std::string ConfidenceWord(Confidence confidence, Lang lang) {
  const bool zh = lang == Lang::kChinese;
  // There is no default label, so compilers that check switches over enums can point out a new
  // enumerator that lacks a word.
  switch (confidence) {
    case Confidence::kHigh: return zh ? "高" : "high";
    case Confidence::kMedium: return zh ? "中" : "medium";
    case Confidence::kLow: return zh ? "低" : "low";
    case Confidence::kNone: break;
  }
  return "";
}

std::string MessageText(const Diagnostic& d, Lang lang, TextPlaces* places) {
  const bool zh = lang == Lang::kChinese;
  if (FixComesFirst(d)) {
    // Shown where the missing bracket goes; the bracket it belongs to is named.
    const std::string missing = Quoted(PartnerOf(d.bracket));
    const std::string bracket = Quoted(d.bracket);
    // What is not a never-closed opener gets the words for a closer without an opener, so a
    // further kind let through by FixComesFirst would need its own branch here.
    if (d.kind == DiagnosticKind::kNeverClosed) {
      return zh ? "缺少 " + missing + "（" + PlaceOf(d.at, places) + " 处的 " + bracket + " 始终没有闭合）"
                : "missing " + missing + " (" + bracket + " at " + PlaceOf(d.at, places) + " is never closed)";
    }
    return zh ? "缺少 " + missing + "（" + PlaceOf(d.at, places) + " 处的 " + bracket + " 没有与之配对的开括号）"
              : "missing " + missing + " (" + bracket + " at " + PlaceOf(d.at, places) + " has no opener)";
  }
  switch (d.kind) {
    case DiagnosticKind::kUnmatchedCloser:
      return zh ? Quoted(d.bracket) + " 没有与之配对的开括号" : "unmatched " + Quoted(d.bracket);
    case DiagnosticKind::kWrongCloser: {
      // For this kind d.bracket is the closer that was found and d.other_bracket the opener still
      // waiting. With ')' found while '[' from 12:5 is open, the partner of '[' is wanted:
      // "expected ']' to close '[' at 12:5, found ')'".
      const std::string want = Quoted(PartnerOf(d.other_bracket));
      const std::string open = Quoted(d.other_bracket);
      return zh ? "应为 " + want + " 以闭合 " + PlaceOf(d.other, places) + " 处的 " + open + "，却遇到 " +
                      Quoted(d.bracket)
                : "expected " + want + " to close " + open + " at " + PlaceOf(d.other, places) + ", found " +
                      Quoted(d.bracket);
    }
    case DiagnosticKind::kNeverClosed:
      return zh ? "此处的 " + Quoted(d.bracket) + " 始终没有闭合"
                : Quoted(d.bracket) + " opened here is never closed";
    case DiagnosticKind::kUnterminatedComment:
      return zh ? "注释没有结束" : "unterminated comment";
    case DiagnosticKind::kUnterminatedString:
      return zh ? "字符串字面量没有结束" : "unterminated string literal";
    case DiagnosticKind::kUnterminatedChar:
      return zh ? "字符字面量没有结束" : "unterminated character literal";
    case DiagnosticKind::kStrayCommentEnd:
      return zh ? "注释之外的 '*/'" : "'*/' outside a comment";
  }
  return "";
}

// The note on the other bracket comes first and the one on the guess last, at most one of each, so
// a caller can find the guess at the back.
std::vector<Note> NotesOf(const Diagnostic& d, Lang lang) {
  const bool zh = lang == Lang::kChinese;
  std::vector<Note> notes;
  if (d.kind == DiagnosticKind::kWrongCloser) {
    notes.push_back({d.other, zh ? Quoted(d.other_bracket) + " 在此处打开" : Quoted(d.other_bracket) + " opened here"});
  }
  if (d.kind == DiagnosticKind::kNeverClosed && d.has_other) {
    // Here the roles are turned round: d.bracket is the opener and d.other_bracket what came too
    // soon. A '(' cut off by '}' gives "expected ')' before this '}'".
    const std::string want = Quoted(PartnerOf(d.bracket));
    notes.push_back({d.other, zh ? "此 " + Quoted(d.other_bracket) + " 之前应有 " + want
                                 : "expected " + want + " before this " + Quoted(d.other_bracket)});
  }
  const std::string sure = ConfidenceWord(d.confidence, lang);
  // A lost ')' is placed where its expression ends, a lost '(' by the code
  // before its ')'; every other guess comes from the indentation.
  const bool by_statement = d.kind == DiagnosticKind::kNeverClosed && d.bracket == '(';
  const bool by_code = d.kind == DiagnosticKind::kUnmatchedCloser && d.bracket == ')';
  if (FixComesFirst(d)) {
    const std::string bracket = Quoted(d.bracket);
    const std::string missing = Quoted(PartnerOf(d.bracket));
    const bool opener = d.kind == DiagnosticKind::kNeverClosed;
    // The parentheses are tested first, so their own wording wins even when placed_by_statements
    // is set.
    const std::string how_zh = by_statement             ? "按表达式的结尾判断"
                               : by_code                ? "按它前面的代码判断"
                               : d.placed_by_statements ? "按前后的语句判断"
                                                        : "按缩进判断";
    const std::string how_en = by_statement             ? "where the expression ends"
                               : by_code                ? "by the code before it"
                               : d.placed_by_statements ? "by the statements around it"
                                                        : "by the indentation";
    // The error is already shown at the missing bracket's place, so this note points to the
    // existing bracket instead.
    notes.push_back({d.at, zh ? bracket + (opener ? " 在此处打开" : " 在此处，没有开括号") + "；缺少的 " + missing +
                                    " 的位置" + how_zh + "（可信度：" + sure + "）"
                              : bracket + (opener ? " opened here" : " without an opener here") + "; the missing " +
                                    missing + " is placed " + how_en + " (confidence: " + sure + ")"});
  } else if (d.has_hint) {
    const std::string missing = Quoted(PartnerOf(d.bracket));
    // Here the error stays at the bracket, so the note takes the guessed place d.hint. The two
    // English openings join differently: "where the expression ends, the missing" needs the comma,
    // "the indentation suggests the missing" must not have it.
    notes.push_back({d.hint, zh ? (by_statement ? "按表达式的结尾判断" : "按缩进判断") + std::string("，缺少的 ") +
                                      missing + " 应在此处（可信度：" + sure + "）"
                                : (by_statement ? "where the expression ends" : "the indentation suggests") +
                                      std::string(by_statement ? ", the missing " : " the missing ") + missing +
                                      " belongs here (confidence: " + sure + ")"});
  } else if (d.one_too_many) {
    // Why the bracket is one too many, then the same words for every reason.
    struct Reason {
      const char* zh;
      const char* en;
      const char* zh_what = "";  // what the bracket did, before "是多余的"
      const char* en_what = "";  // ... before "is one too many"
    };
    // This first value remains for a '}' without an opener that was not judged by statements; an
    // opener gets another reason below, since the last opener test has no further condition.
    Reason r{"按缩进判断，它的 '{' 该在的地方之后没有要围起来的代码",
             "where the indentation would place its '{', there is nothing to enclose"};
    const bool opener = d.kind == DiagnosticKind::kNeverClosed;
    // The first flag that holds decides, so the order ranks the reasons when several are set.
    // Assigning a two-part value also leaves the two `what` texts empty.
    if (opener && d.encloses_nothing) {
      r = {"它之后直到文件末尾再没有代码", "no code follows it to the end of the file"};
    } else if (opener && d.before_heads_paren) {
      r = {"语句的关键字后面应是它的 '('，不是 '{'", "a statement's keyword is followed by its '(', not by a '{'"};
    } else if (opener && d.heads_nothing) {
      r = {"没有语句头打开这个块，去掉它括号就都配对了", "no statement heads its block, and the braces pair without it"};
    } else if (opener) {
      r = {"同一行其后的 '{' 打开了这个块", "the '{' after it on its line opens the block"};
    } else if (d.kind == DiagnosticKind::kUnmatchedCloser && d.placed_by_statements) {
      r = {"它之后还有只能写在函数里的语句", "statements that belong in a function follow it", "过早结束了函数，",
           "ends the function too early and "};
    } else if (by_code) {
      r = {"它前面的条件已经完整，代码也没有显示哪里缺少 '('",
           "the condition before it is whole and nothing shows a '(' missing"};
    }
    const std::string bracket = Quoted(d.bracket);
    // The sentence is glued from parts, so en_what has to bring its own trailing space: "this '}'
    // " + "ends the function too early and " + "is one too many".
    notes.push_back({d.at, zh ? r.zh + std::string("：这个 ") + bracket + " " + r.zh_what + "是多余的（可信度：" + sure + "）"
                              : r.en + std::string(": this ") + bracket + " " + r.en_what +
                                    "is one too many (confidence: " + sure + ")"});
  } else if (d.confidence != Confidence::kNone) {
    // Reached with a confidence but neither a place nor a verdict on the bracket. With kNone
    // nothing is added, so a plain problem has no note on a guess.
    notes.push_back({d.at, zh ? "缩进给不出更好的判断，这是按嵌套得出的结果（可信度：" + sure + "）"
                              : "the indentation gives no better guess than plain nesting (confidence: " + sure +
                                    ")"});
  }
  return notes;
}

}  // namespace diag
