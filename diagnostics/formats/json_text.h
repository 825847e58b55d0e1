// Text in the JSON of a SARIF log.
#pragma once

#include <string>
#include <string_view>

namespace diag {

// The JSON string literal of `s`, quotes included. `s` should be UTF-8;
// a byte that is not part of a valid UTF-8 sequence becomes U+FFFD, so the
// literal is always valid JSON.
std::string JsonString(std::string_view s);

// `s` as SARIF message text: '[' and ']' escaped with '\', since SARIF
// message text reads "[text](id)" as a link.
std::string SarifPlainText(std::string_view s);

}  // namespace diag
