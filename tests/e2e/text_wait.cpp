#include "tests/e2e/text_wait.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "tests/e2e/gbk_text.h"
#include "tests/e2e/remote_window.h"

namespace {

// One read of the box may wait this long for its answer; the wait reads again.
constexpr UINT kReadAnswerMs = 5000;
// Bytes of each text shown from where they part.
constexpr std::size_t kExcerptBytes = 60;

std::string BoxName(int box) {
  switch (box) {
    case kSourceBox:
      return "the source box";
    case kReportBox:
      return "the report box";
    default:
      return "box " + std::to_string(box);
  }
}

// The start of the code page 936 character that holds byte `at`: a lead
// byte (0x81 to 0xFE) begins a character of two bytes.
std::size_t CharacterStart(std::string_view bytes, std::size_t at) {
  std::size_t start = 0;
  while (start < at) {
    const std::size_t size = static_cast<unsigned char>(bytes[start]) >= 0x81 ? 2 : 1;
    if (start + size > at) break;
    start += size;
  }
  return start;
}

std::string Escaped(const std::string& utf8) {
  std::string out;
  for (const char c : utf8) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escape;
    } else {
      out += c;
    }
  }
  return out;
}

std::string Excerpt(std::string_view bytes, std::size_t from) {
  std::size_t end = std::min(bytes.size(), from + kExcerptBytes);
  if (end < bytes.size()) end = CharacterStart(bytes, end);
  std::string text = "\"" + Escaped(GbkForDisplay(bytes.substr(from, end - from))) + "\"";
  if (end < bytes.size()) text += "...";
  return text;
}

}  // namespace

std::string TextDifference(std::string_view seen, std::string_view expected) {
  const auto parted = std::mismatch(seen.begin(), seen.end(), expected.begin(), expected.end());
  const std::size_t from =
      CharacterStart(expected, static_cast<std::size_t>(parted.first - seen.begin()));
  return std::to_string(seen.size()) + " bytes instead of " + std::to_string(expected.size()) +
         "; from byte " + std::to_string(from) + " it holds " + Excerpt(seen, from) + " where " +
         Excerpt(expected, from) + " was expected";
}

::testing::AssertionResult TextArrives(const KestrineProcess& program, int box, std::string_view expected,
                                       std::chrono::milliseconds limit) {
  const auto started = std::chrono::steady_clock::now();
  std::optional<std::wstring> last;
  bool arrived = false;
  WaitFor(
      [&] {
        last = ReadText(program.Item(box), kReadAnswerMs);
        arrived = last.has_value() && ToGbk(*last) == expected;
        return arrived || !program.Running();
      },
      limit);
  if (arrived) return ::testing::AssertionSuccess();
  const std::string waited = SecondsText(std::chrono::steady_clock::now() - started);
  return ::testing::AssertionFailure()
         << "after " << waited << ", " << BoxName(box) << " "
         << (last ? "held " + TextDifference(ToGbk(*last), expected)
                  : "did not answer (WM_GETTEXT, " + std::to_string(kReadAnswerMs / 1000) + " s)")
         << "; " << program.State();
}
