// The brackets of code of a text as the accuracy runs compare them: the
// scanner's every_bracket (c_scanner.h), in every branch of a conditional
// and in macro bodies, none in comments and literals.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics/scan/c_scanner.h"

namespace accuracy {

inline diag::ScanResult ScanEveryBracket(std::string_view text) {
  diag::ScanOptions every;
  every.every_bracket = true;
  return diag::ScanC(text, every);
}

// The brackets of `scan`, one character each, in text order.
inline std::string BracketsOf(const diag::ScanResult& scan) {
  std::string brackets;
  for (const diag::PlacedBracket& b : scan.every_bracket) brackets += b.ch;
  return brackets;
}

}  // namespace accuracy
