// The names the framework derives from the executable's full path.
//
// Executable name: the path cut at its last dot, then the part after the
// last backslash, slash or colon ("C:\x\tool.exe" gives "tool"). Help file
// path: the path with everything from its last dot replaced by ".HLP"
// ("C:\x\tool.HLP"). A path without a dot is used whole.
#pragma once

#include <string>
#include <string_view>

std::wstring ExecutableName(std::wstring_view modulePath);
std::wstring HelpFilePath(std::wstring_view modulePath);
