#include "engine/match_check.h"

#include "engine/bracket_pass.h"
#include "engine/comment_pass.h"
#include "engine/report_messages.h"

SourceText RunMatchCheck(std::string_view text) {
  SourceText report = report::kHeaderLine;
  for (const BracketKind* kind : {&kRoundBrackets, &kSquareBrackets, &kCurlyBrackets}) {
    BracketPass(text, *kind, report);
    report.append(report::kSeparatorLine);
  }
  CommentPass(text, report);
  report.append(report::kSeparatorLine);
  return report;
}
