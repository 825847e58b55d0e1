#include "engine/bracket_pass.h"

#include "engine/byte_scan.h"
#include "engine/char_stack.h"
#include "engine/report_messages.h"
#include "engine/report_text.h"

void BracketPass(std::string_view bytes, const BracketKind& kind, SourceText& report) {
  const std::string_view text = TextBeforeNul(bytes);
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const ByteSet stops{'"', '\'', kind.opener, kind.closer};

  CharStack stack;
  StackNode* top = stack.InitStack();
  StackCells cells(stack, top);
  // The scan lands on every byte it advances to and counts the line feeds
  // among them; it never advances to offset 0, so a line feed there does not
  // count (starting one lower cancels it).
  long long line = !text.empty() && text.front() == '\n' ? 0 : 1;
  long long lastOpenLine = 1;
  bool ok = true;

  // Every byte between stops is a step that changes nothing but the line.
  for (const char* p = begin;;) {
    const char* const stop = FindFirstOf(p, end, stops);
    if (stop == end) break;
    line += static_cast<long long>(CountByte(p, stop, '\n'));
    p = stop;
    const char ch = *p;
    if (ch == '"' || ch == '\'') {
      // Skip the literal to the next quote of its kind; the line feeds inside
      // it are never landed on. Without a partner the scan ends here.
      const char* closing = FindByte(p + 1, end, ch);
      if (closing == end) break;
      p = closing + 1;
      continue;
    }
    if (ch == kind.opener) {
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
