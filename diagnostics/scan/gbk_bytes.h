// The two bytes of a code page 936 (GBK) character: a lead byte 0x81-0xFE
// takes a trail byte 0x40-0x7E or 0x80-0xFE with it. A trail byte may be
// '\\', '[', ']', '{' or '}', never a quote, '*', '/' or a line feed.
#pragma once

namespace diag {

inline bool IsGbkLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
inline bool IsGbkTrail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE); }

}  // namespace diag
