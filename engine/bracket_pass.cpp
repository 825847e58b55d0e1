#include "engine/bracket_pass.h"

#include "engine/byte_scan.h"
#include "engine/char_stack.h"
#include "engine/report_messages.h"
#include "engine/report_text.h"

void BracketPass(std::string_view bytes, const BracketKind& kind, SourceText& report) {
  const std::string_view text = TextBeforeNul(bytes);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const ByteSet stops{'"', '\'', '\n', kind.opener, kind.closer};

  CharStack stack;
  StackNode* top = stack.InitStack();
  StackCells cells(stack, top);
  long long line = 1;
  long long lastOpenLine = 1;
  bool ok = true;

  // Every byte between stops is one step that changes nothing.
  for (const char* p = FindFirstOf(begin, end, stops); p != end; p = FindFirstOf(p, end, stops)) {
    const char ch = *p;
    if (ch == '"' || ch == '\'') {
      // Skip the literal to the next quote of its kind; the line feeds inside
      // it are never landed on. Without a partner the scan ends here.
      const char* closing = FindByte(p + 1, end, ch);
      if (closing == end) break;
      p = closing + 1;
      continue;
    }
    if (ch == '\n') {
      if (p != begin) ++line;
    } else if (ch == kind.opener) {
      if (stack.GetTop(top) == kind.opener) {
        AppendWithNumber(report, report::kNestedOpenerNote, lastOpenLine);
      }
      top = stack.Push(top, kind.opener);
      lastOpenLine = line;
    } else if (stack.GetTop(top) == kind.opener) {  // the closer, with an opener waiting
      top = stack.Pop(top);
    } else {  // the closer, with nothing open: report it and stop
      ok = false;
      report.append(kind.label);
      AppendWithNumber(report, report::kUnmatchedCloser, line);
      break;
    }
    ++p;
  }

  if (top != nullptr) ok = false;
  report.append(kind.label);
  if (ok) {
    report.append(report::kBracketSuccess);
  } else {
    AppendWithNumber(report, report::kBracketSummaryFailure, lastOpenLine);
  }
}
