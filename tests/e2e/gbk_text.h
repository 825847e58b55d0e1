// Conversions between the wide texts that windows hand out and the code page
// 936 (GBK) bytes in which the program's texts and files are written.
//
// Both directions use code page 936 whatever the system's ANSI code page is,
// so the tests compare the same bytes under an English and a Chinese locale.
// Characters that code page 936 cannot hold become '?'.
#pragma once

#include <string>
#include <string_view>

std::string ToGbk(std::wstring_view text);
std::wstring FromGbk(std::string_view bytes);

// Text for test messages: GBK bytes shown as UTF-8, so a failure reads well.
std::string GbkForDisplay(std::string_view bytes);
