// The source lines that the window's texts name, read back from them: the
// report's lines ("15行(成功可忽略)、", "匹配失败!!!!请检查第:15行",
// "...(如果无报错行号请检查第14行)") for a double-click, and the number typed
// into the go-to-line dialog.
//
// A report line names a source line wherever decimal digits stand right
// before "行" (line); other numbers ("请检查第1、2个报错的行号": the first and
// second error) name none. Texts are UTF-16, as the boxes hold them; the
// functions are templates so that they are tested natively too.
#pragma once

#include <cstddef>
#include <string_view>

// The character 行 (U+884C).
inline constexpr char16_t kLineCharacter = 0x884C;

// The line named at `column` (a character index) of the report line `text`:
// the last reference that begins at or before `column`, else the first one
// after it; 0 when the line names none. A number too large for an int
// names none.
template <typename Char>
int ReportLineAt(std::basic_string_view<Char> text, std::size_t column) {
  int chosen = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < Char('0') || text[i] > Char('9')) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    long long value = 0;
    while (i < text.size() && text[i] >= Char('0') && text[i] <= Char('9')) {
      if (value <= 2147483647LL) value = value * 10 + (text[i] - Char('0'));
      ++i;
    }
    const bool names_a_line =
        i < text.size() && static_cast<char16_t>(text[i]) == kLineCharacter && value > 0 && value <= 2147483647LL;
    if (!names_a_line) continue;
    if (start > column && chosen != 0) break;
    chosen = static_cast<int>(value);
    if (start > column) break;
  }
  return chosen;
}

// The line number in `typed` (digits, blanks around them allowed); 0 when
// it is no positive number that fits an int.
template <typename Char>
int TypedLineNumber(std::basic_string_view<Char> typed) {
  std::size_t begin = 0;
  std::size_t end = typed.size();
  while (begin < end && typed[begin] == Char(' ')) ++begin;
  while (end > begin && typed[end - 1] == Char(' ')) --end;
  if (begin == end) return 0;
  long long value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (typed[i] < Char('0') || typed[i] > Char('9')) return 0;
    value = value * 10 + (typed[i] - Char('0'));
    if (value > 2147483647LL) return 0;
  }
  return static_cast<int>(value);
}
