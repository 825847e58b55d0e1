// Building report text: appending a message with its one decimal number.
#pragma once

#include <string>
#include <string_view>

#include "engine/source_text.h"

// Appends `number` in decimal: digits only, a '-' when negative, no padding.
void AppendDecimal(SourceText& out, long long number);

// Appends `message` with its first "%d" replaced by `number` in decimal.
// A message without "%d" is appended as it stands.
void AppendWithNumber(SourceText& out, std::string_view message, long long number);
