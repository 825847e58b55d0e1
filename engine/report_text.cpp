#include "engine/report_text.h"

void AppendDecimal(SourceText& out, long long number) {
  char digits[24];
  char* p = digits + sizeof digits;
  // Work on the magnitude as unsigned so that the smallest value has one too.
  unsigned long long magnitude =
      number < 0 ? 0ULL - static_cast<unsigned long long>(number) : static_cast<unsigned long long>(number);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--p = '-';
  AppendRange(out, p, digits + sizeof digits);
}

void AppendWithNumber(SourceText& out, std::string_view message, long long number) {
  const std::size_t at = message.find("%d");
  if (at == std::string_view::npos) {
    out.append(message);
    return;
  }
  out.append(message.substr(0, at));
  AppendDecimal(out, number);
  out.append(message.substr(at + 2));
}
