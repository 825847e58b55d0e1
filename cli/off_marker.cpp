/*
 * Looks through the first kOffMarkerLines lines for the marker and accepts it only behind a
 * comment opener.
 */
#include "cli/off_marker.h"

std::size_t OffMarkerLine(std::string_view text) {
  constexpr std::string_view kMarker = "kestrine-check: off";
  std::size_t start = 0;
  for (std::size_t line = 1; line <= kOffMarkerLines && start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view content = text.substr(start, end - start);
    const std::size_t marker = content.find(kMarker);
    if (marker != std::string_view::npos) {
      const std::string_view before = content.substr(0, marker);
      // The opener must stand on the marker's own line: a block comment opened a line earlier does
      // not count.
      if (before.find("/*") != std::string_view::npos || before.find("//") != std::string_view::npos) return line;
    }
    start = end + 1;
  }
  return 0;
}
