#include "text/round_trip_cases.h"

namespace {

// About `size` bytes of C-looking lines ending in `line_end`.
std::string GeneratedC(std::size_t size, const char* line_end) {
  std::string text;
  for (int n = 0; text.size() < size; ++n) {
    text += "static int f" + std::to_string(n) + "(int x) {";
    text += line_end;
    text += "  return (x + " + std::to_string(n) + ") * 2; /* \xD6\xD0 */";
    text += line_end;
    text += "}";
    text += line_end;
  }
  return text;
}

}  // namespace

std::vector<RoundTripCase> RoundTripCases() {
  std::vector<RoundTripCase> cases = {
      {"CR LF", "int main()\r\n{\r\n  return 0;\r\n}\r\n", ""},
      {"LF", "int main()\n{\n  return 0;\n}\n", ""},
      {"mixed, mostly CR LF", "a\r\nb\r\nc\n", "a\r\nb\r\nc\r\n"},
      {"mixed, mostly LF", "a\nb\r\nc\n", "a\nb\nc\n"},
      {"mixed, a tie", "a\nb\r\n", "a\r\nb\r\n"},
      {"lone CRs", "a\rb\r\nc\r\r\nd\r", ""},
      {"lone CRs in an LF file", "a\rb\nc\r", ""},
      {"only a CR", "\r", ""},
      {"no final line end", "int a;\r\nint b;", ""},
      {"final line end", "int a;\nint b;\n", ""},
      {"empty", "", ""},
      {"a first byte that is a line feed", "\nint a;\n", ""},
      {"a first CR LF", "\r\nint a;\r\n", ""},
      {"only line ends", "\n\n\n", ""},
      {"lines that begin with numbers", "1.5;\n2.\n12.x\n", ""},
      {"GBK", "/* \xD6\xD0\xCE\xC4 */\r\nint a;\r\n", ""},
      {"UTF-8", "/* \xE4\xB8\xAD\xE6\x96\x87 */\nint a;\n", ""},
      {"UTF-8 with a BOM", "\xEF\xBB\xBF/* \xE4\xB8\xAD */\r\nint a;\r\n", ""},
      {"only a BOM", "\xEF\xBB\xBF", ""},
      {"invalid bytes", "a\xFF\xFE\x80\r\n\x81\r\nb\xC3", ""},
      {"a UTF-8 character broken at the end", "/* \xE4\xB8\xAD */\n\xE4\xB8", ""},
      {"control bytes", "\x01\x02\t\x0B\x0C\x1B\n", ""},
      {"more than 1 MB, CR LF", GeneratedC(1100000, "\r\n"), ""},
      {"more than 1 MB, LF", GeneratedC(1100000, "\n"), ""},
  };
  for (RoundTripCase& c : cases)
    if (c.saved.empty()) c.saved = c.bytes;
  return cases;
}
