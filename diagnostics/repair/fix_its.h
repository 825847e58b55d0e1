// The edit that repairs one diagnostic: a bracket typed back where it was
// forgotten, or an extra one taken out.
//
// Every output that offers a repair (the terminal's fix-it line, JSON, SARIF
// "fixes", an editor's quick fix) reads it from here, so they all propose the
// same edit. A fix-it replaces the bytes [begin, end) of the diagnosed text
// by `text`; an insertion has begin == end, a removal an empty `text`.
//
// Whether a bracket is inserted or taken out is chosen once, by
// ChooseRepair, which Diagnose applies to every problem it finds; the
// message (messages.h), the place it is shown at (primary_location.h) and
// the fix-it all read the record it leaves, so the fix-it always lies on
// the line the message names:
//  - a bracket whose partner the diagnostics placed (FixComesFirst): the
//    partner is inserted there. A missing '}' placed before a line's first
//    code goes on a line of its own, indented as the line that opened the
//    block (the line where its head began, when the '{' ends a head
//    continued over several lines), at the first blank line below the
//    block's last code when that line holds exactly that indentation (the
//    line the '}' was deleted from), else as a new line right after that
//    code, and the guess's place moves there; a missing '{' goes after the
//    code it belongs to, one blank apart; a missing '(' goes where the code
//    before its ')' places it (lost_paren_openers.h: after a statement
//    head's keyword, after a name whose arguments follow, before an
//    operand);
//  - a bracket one too many (d.one_too_many): a '}' whose '{' was placed
//    right after a '}' or a ';' with no code between that place and the
//    '}' (a block statement may follow any statement, but an empty one is
//    not what anybody lost), or at the start of the '}''s own line around
//    nothing but that line's code ("/}", or "return 0;}" over another '}'),
//    the first of two braces in a row on a line
//    ("{ {"), a '{' that no code follows to the end of the text
//    (d.encloses_nothing), a '{' that the guess closed right after itself,
//    one that no head begins (d.heads_nothing) or that stands between a
//    statement's keyword and its '(' (d.before_heads_paren), and a ')' after a statement head's whole condition where
//    nothing shows a '(' lost ("if (a > 0)) {", as the guess for
//    parentheses finds it): it is removed, with its line when it stands
//    alone, and shown at that bracket;
//  - a closer without an opener and without a placed partner: it is removed;
//  - a "*/" outside any comment: it is removed;
//  - anything else (a wrong closer, an opener never closed with no place for
//    its partner, unterminated comments and literals): none.
// Applying a fix-it to the text it was computed on removes that problem.
// The text's line ends are kept: a new line ends as the line before it does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "diagnostics/diagnostic.h"
#include "diagnostics/formats/messages.h"

namespace diag {

// FixIt::bracket of the removal of a "*/" outside a comment.
constexpr char kCommentEndMark = '*';

struct FixIt {
  std::uint32_t begin = 0;  // byte offsets into the diagnosed text
  std::uint32_t end = 0;
  std::string text;         // what replaces [begin, end)
  char bracket = 0;         // the bracket inserted or removed (kCommentEndMark: the "*/")
  bool removes = false;     // true: takes `bracket` out; false: inserts it
};

// Chooses how `d`, found in `text`, is repaired, and makes its record say
// so (see above): the bracket is one too many, or the guess's place is
// where the partner goes.
void ChooseRepair(Diagnostic* d, std::string_view text);

// The repair of `d`, found in `text`; nullopt when there is none.
std::optional<FixIt> FixItFor(const Diagnostic& d, std::string_view text);

// Whether `fix` begins on the line where `d` is shown (PrimaryLocation).
bool FixItOnShownLine(const Diagnostic& d, const FixIt& fix, std::string_view text);

// "Insert '}'" / "Remove '}'" (or the Chinese words), as an editor's menu
// shows a quick fix.
std::string FixItTitle(const FixIt& fix, Lang lang);

// `text` with `fix` applied.
std::string ApplyFixIt(std::string_view text, const FixIt& fix);

}  // namespace diag
