#include "cli/report_utf8.h"

#include "engine/report_messages.h"

namespace {

const char* Utf8Of(char lead, char trail) {
  for (const auto& c : report::kCp936ToUtf8) {
    if (c.gbk[0] == lead && c.gbk[1] == trail) return c.utf8;
  }
  return "\xEF\xBF\xBD";
}

}  // namespace

std::string ReportToUtf8(std::string_view report) {
  std::string out;
  out.reserve(report.size() + report.size() / 2);
  for (std::size_t i = 0; i < report.size(); ++i) {
    const char c = report[i];
    if (static_cast<unsigned char>(c) >= 0x80 && i + 1 < report.size()) {
      out += Utf8Of(c, report[i + 1]);
      ++i;
    } else if (c == '\r' && i + 1 < report.size() && report[i + 1] == '\n') {
      continue;  // CR LF becomes LF
    } else {
      out += c;
    }
  }
  return out;
}
