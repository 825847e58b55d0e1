// The name a source file is saved under: the chosen name with ".c" appended
// unless its last two bytes already are ".c" (compared exactly: "a.C" gives
// "a.C.c", "a.cpp" gives "a.cpp.c"). An empty name stays empty.
#pragma once

#include <string>
#include <string_view>

std::string WithCExtension(std::string_view chosen);
std::wstring WithCExtension(std::wstring_view chosen);
