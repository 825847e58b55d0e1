// Showing a check report on a UTF-8 terminal.
#pragma once

#include <string>
#include <string_view>

// `report` (code page 936, CR LF) in UTF-8 with LF line ends. The report is
// made of the program's own texts only; a double-byte character outside them
// (which a report never holds) becomes U+FFFD.
std::string ReportToUtf8(std::string_view report);
