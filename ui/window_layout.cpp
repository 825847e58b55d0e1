/*
 * Integer arithmetic on rectangles, with no state kept between calls. LayOutWindow works from the
 * opening measures rather than from an earlier result, so rounding does not build up over resizes.
 * ScaleLayoutBase yields a base for another DPI that LayOutWindow can take in turn.
 */
#include "ui/window_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// `from` must be positive. 771 from 96 to 144 gives (111024 + 48) / 96 = 1157.
int Scaled(int value, int from, int to) {
  const std::int64_t product = static_cast<std::int64_t>(value) * to;
  // Rounded half away from zero.
  return static_cast<int>(product >= 0 ? (product + from / 2) / from : (product - from / 2) / from);
}

// Scales edges, not sizes, so boxes that touch still touch after rounding.
LayoutRect ScaledRect(const LayoutRect& r, int from, int to) {
  return {Scaled(r.left, from, to), Scaled(r.top, from, to), Scaled(r.right, from, to), Scaled(r.bottom, from, to)};
}

}  // namespace

WindowLayout LayOutWindow(const LayoutBase& base, int width, int height) {
  const int extra_width = width - base.client_width;
  const int extra_height = height - base.client_height;
  const int source_height = base.source.Height();
  const int report_height = base.report.Height();
  const int gap = base.report.top - base.source.bottom;

  const int boxes = std::max(0, source_height + report_height + extra_height);
  const int both = source_height + report_height;
  // At height 939, `boxes` is 564 + 313 = 877 and the source box gets (877 * 395 + 282) / 564 =
  // 614.
  const int new_source_height =
      both > 0 ? static_cast<int>((static_cast<std::int64_t>(boxes) * source_height + both / 2) / both) : 0;

  WindowLayout out;
  out.source = base.source;
  out.source.right = std::max(out.source.left, base.source.right + extra_width);
  out.source.bottom = out.source.top + new_source_height;
  out.report.left = base.report.left;
  out.report.right = std::max(out.report.left, base.report.right + extra_width);
  out.report.top = out.source.bottom + gap;
  // The report box takes the remainder, here 263, so rounding loses no pixel.
  out.report.bottom = out.report.top + (boxes - new_source_height);
  out.status = {0, std::max(0, height - base.status_height), std::max(0, width), std::max(0, height)};
  return out;
}

LayoutBase ScaleLayoutBase(const LayoutBase& base, int from, int to) {
  // Keeps a zero divisor out of Scaled.
  if (from <= 0 || to <= 0) return base;
  LayoutBase out;
  out.client_width = Scaled(base.client_width, from, to);
  out.client_height = Scaled(base.client_height, from, to);
  out.source = ScaledRect(base.source, from, to);
  out.report = ScaledRect(base.report, from, to);
  out.status_height = Scaled(base.status_height, from, to);
  return out;
}
