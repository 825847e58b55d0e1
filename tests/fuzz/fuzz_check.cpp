// libFuzzer target: the check, the numbering and the stripping on any bytes.
//
// Besides running them under AddressSanitizer and UBSan, it checks what must
// hold for every input:
//   - the report is the 126-byte header line, then four sections each closed
//     by the 126-byte separator line: three bracket sections ending in their
//     kind's status line, then the comment pass's one status line;
//   - the check is deterministic and ignores everything from the first NUL;
//   - opening and saving give the text back with its line breaks in the
//     style saved: TextToSave(NumberLines(t), style) for t, the bytes before
//     the first NUL, is t with each LF (and the CR before it) as that style,
//     and a file whose breaks are all of one style comes back unchanged;
//   - the line-end style never changes the report;
//   - stripping never adds bytes, nor does a save in LF style.
// A broken invariant aborts, which libFuzzer reports as a crash.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/match_check.h"
#include "engine/report_messages.h"
#include "engine/source_text.h"
#include "text/line_ends.h"
#include "text/line_numbering.h"
#include "text/line_stripping.h"

namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// `text` with every line break ("\r\n" or "\n") written as `line_break`,
// spelled out byte by byte.
std::string WithBreaks(std::string_view text, std::string_view line_break) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\n') {
      out.append(line_break);
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// A bracket section: notes, then either the success line, or the failure
// lines ending with the summary (whose tail follows its one number).
void RequireBracketSection(std::string_view section, std::string_view label) {
  const std::string success = std::string(label) + report::kBracketSuccess;
  const std::string failure = std::string(label) + report::kFailureMark;
  const std::string_view summary = report::kBracketSummaryFailure;
  const std::string_view summary_tail = summary.substr(summary.find("%d") + 2);
  if (section.find(report::kFailureMark) == std::string_view::npos) {
    Require(EndsWith(section, success), "a clean bracket section ends with its success line");
  } else {
    Require(section.find(failure) != std::string_view::npos, "a failed bracket section names its kind");
    Require(EndsWith(section, summary_tail), "a failed bracket section ends with the summary line");
  }
}

void RequireReportShape(std::string_view report) {
  const std::string_view header = report::kHeaderLine;
  const std::string_view separator = report::kSeparatorLine;
  Require(header.size() == 126 && separator.size() == 126, "the fixed lines are 126 bytes");
  Require(separator == std::string(124, '.') + "\r\n", "the separator is 124 dots and CR LF");
  Require(StartsWith(report, header), "the report starts with the header line");
  Require(EndsWith(report, separator), "the report ends with the separator line");

  std::string_view rest = report.substr(header.size());
  std::array<std::string_view, 4> sections;
  for (std::string_view& section : sections) {
    const std::size_t at = rest.find(separator);
    Require(at != std::string_view::npos, "four sections, each closed by a separator");
    section = rest.substr(0, at);
    rest.remove_prefix(at + separator.size());
  }
  Require(rest.empty(), "nothing after the fourth separator");
  RequireBracketSection(sections[0], "()");
  RequireBracketSection(sections[1], "[]");
  RequireBracketSection(sections[2], "{}");
  Require(sections[3] == report::kCommentSuccess || sections[3] == report::kCommentFailure,
          "the comment section is its one status line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string_view text = TextBeforeNul(bytes);

  // The text as typed into the source box.
  const SourceText report = RunMatchCheck(bytes);
  RequireReportShape(report);
  Require(RunMatchCheck(bytes) == report, "the check is deterministic");
  Require(RunMatchCheck(text) == report, "the check ends at the first NUL");

  // The text as a file: opened, checked, saved.
  const SourceText numbered = NumberLines(bytes);
  Require(numbered == NumberLines(text), "numbering ends at the first NUL");
  RequireReportShape(RunMatchCheck(numbered));
  const std::string crlf = WithBreaks(text, "\r\n");
  const std::string lf = WithBreaks(text, "\n");
  Require(TextToSave(numbered, LineEnd::kCrLf) == crlf, "opening and saving give the text back, breaks as CR LF");
  Require(TextToSave(numbered, LineEnd::kLf) == lf, "opening and saving give the text back, breaks as LF");
  if (text == crlf || text == lf)
    Require(TextToSave(numbered, DetectLineEnd(text)) == text, "a file of one line-end style comes back unchanged");
  Require(RunMatchCheck(NumberLines(crlf)) == RunMatchCheck(NumberLines(text)), "the style never changes the report");

  // The text as edited in the source box, saved.
  Require(StripLineNumbers(bytes).size() <= text.size(), "stripping never adds bytes");
  Require(TextToSave(bytes, LineEnd::kLf).size() <= text.size(), "saving in LF style never adds bytes");
  return 0;
}
