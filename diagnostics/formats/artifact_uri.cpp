/*
 * Builds a URI from a path by choosing a scheme prefix from how the path starts and then
 * percent-encoding the rest byte by byte. For Windows paths the backslashes become slashes first,
 * so the later tests look for '/' alone. The folder form reuses this conversion and adds a closing
 * slash where none is there.
 */
#include "diagnostics/formats/artifact_uri.h"

#include <cstdio>

namespace diag {

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsUriSafe(unsigned char c) {
  return IsLetter(static_cast<char>(c)) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
         c == '~' || c == '/';
}

void AppendEncoded(std::string& out, std::string_view part) {
  for (const char ch : part) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUriSafe(c)) {
      out += ch;
    } else {
      // Room for '%', two hex digits and the NUL. The value is unsigned, so byte 0xD6 prints as
      // "%D6" and not as a longer, sign-extended number.
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
}

}  // namespace

ArtifactUri PathToUri(std::string_view path, PathStyle style) {
  std::string slashed(path);
  if (style == PathStyle::kWindows) {
    for (char& c : slashed) {
      if (c == '\\') c = '/';
    }
  }
  ArtifactUri result;
  std::string_view rest = slashed;
  if (style == PathStyle::kWindows && rest.size() >= 3 && IsLetter(rest[0]) && rest[1] == ':' && rest[2] == '/') {
    result.uri = "file:///" + std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
    result.relative = false;
  } else if (style == PathStyle::kWindows && rest.size() >= 2 && rest[0] == '/' && rest[1] == '/') {
    result.uri = "file:";  // a network path: the server becomes the URI's host
    result.relative = false;
  } else if (!rest.empty() && rest[0] == '/') {
    result.uri = "file://";
    result.relative = false;
  }
  AppendEncoded(result.uri, rest);
  return result;
}

std::string FolderUri(std::string_view absolute_folder, PathStyle style) {
  std::string uri = PathToUri(absolute_folder, style).uri;
  if (uri.empty() || uri.back() != '/') uri += '/';
  return uri;
}

}  // namespace diag
