// File names as the URIs that a SARIF log gives its artifacts.
//
// A name is read as a path of the system the checker runs on (PathStyle):
// on POSIX systems '\' and ':' are ordinary name bytes; on Windows '\' is a
// separator, "C:\..." or "C:/..." an absolute path and "\\server\share\..." a
// network path. Absolute paths become file:// URIs; relative ones stay
// relative, to be read against the log's %SRCROOT% (the current folder).
// Bytes other than letters, digits and "-._~/" are percent-encoded, so a ':'
// never reads as a URI scheme and a name in any encoding gives valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace diag {

enum class PathStyle { kPosix, kWindows };

#ifdef _WIN32
constexpr PathStyle kHostPathStyle = PathStyle::kWindows;
#else
constexpr PathStyle kHostPathStyle = PathStyle::kPosix;
#endif

struct ArtifactUri {
  std::string uri;
  bool relative = true;  // to be read against %SRCROOT%
};

ArtifactUri PathToUri(std::string_view path, PathStyle style = kHostPathStyle);

// The file:// URI of folder `absolute_folder`, ending in '/' (for
// originalUriBaseIds).
std::string FolderUri(std::string_view absolute_folder, PathStyle style = kHostPathStyle);

}  // namespace diag
