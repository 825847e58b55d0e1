#include "engine/comment_pass.h"

#include "engine/byte_scan.h"
#include "engine/char_stack.h"
#include "engine/report_messages.h"

void CommentPass(std::string_view bytes, SourceText& report) {
  const std::string_view text = TextBeforeNul(bytes);
  const char* const end = text.data() + text.size();
  const ByteSet stops{'*', '/'};

  CharStack stack;
  StackNode* top = stack.InitStack();
  StackCells cells(stack, top);
  bool ok = true;

  for (const char* p = FindFirstOf(text.data(), end, stops); p != end; p = FindFirstOf(p, end, stops)) {
    if (end - p < 2) break;  // a lone last byte pairs with nothing
    const char first = p[0];
    const char second = p[1];
    if (first == '*' && second == '/') {
      if (stack.GetTop(top) != '*') {
        ok = false;
        break;
      }
      top = stack.Pop(top);
      top = stack.Pop(top);
    } else if (first == '/' && second == '*') {
      top = stack.Push(top, '/');
      top = stack.Push(top, '*');
    }
    p += 2;
  }

  if (top != nullptr) ok = false;
  report.append(ok ? report::kCommentSuccess : report::kCommentFailure);
}
