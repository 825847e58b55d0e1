/*
 * Checks the path-to-URI conversion with the path style passed explicitly, so the results do not
 * depend on the system the tests run on.
 */
#include "diagnostics/formats/artifact_uri.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

// Similar names appear under both styles to show what the style changes: "a\b.c" keeps its
// backslash as "%5C" on POSIX, while "src\a.c" gets a slash on Windows. The bytes D6 D0 are not
// valid UTF-8 and are still encoded one by one. The path is streamed into each failure to tell
// which row broke.
TEST(ArtifactUri, NamesReadAsPathsOfTheirSystem) {
  const struct {
    const char* path;
    const char* uri;
    PathStyle style;
    bool relative;
  } cases[] = {
      {"src/a.c", "src/a.c", PathStyle::kPosix, true},
      {"/home/u/a b.c", "file:///home/u/a%20b.c", PathStyle::kPosix, false},
      {"a\\b.c", "a%5Cb.c", PathStyle::kPosix, true},  // a backslash is part of a POSIX name
      {"c:x.c", "c%3Ax.c", PathStyle::kPosix, true},   // and so is a colon
      {"\xD6\xD0.c", "%D6%D0.c", PathStyle::kPosix, true},
      {"src\\a.c", "src/a.c", PathStyle::kWindows, true},
      {"C:\\work\\a.c", "file:///C:/work/a.c", PathStyle::kWindows, false},
      {"c:/work/a.c", "file:///c:/work/a.c", PathStyle::kWindows, false},
      {R"(\\server\share\a.c)", "file://server/share/a.c", PathStyle::kWindows, false},
      {"\\top.c", "file:///top.c", PathStyle::kWindows, false},
  };
  for (const auto& c : cases) {
    const ArtifactUri uri = PathToUri(c.path, c.style);
    EXPECT_EQ(uri.uri, c.uri) << c.path;
    EXPECT_EQ(uri.relative, c.relative) << c.path;
  }
}

// The root and "C:\work\" already end in a separator, which must not be doubled.
TEST(ArtifactUri, FoldersEndInASlash) {
  EXPECT_EQ(FolderUri("/home/u", PathStyle::kPosix), "file:///home/u/");
  EXPECT_EQ(FolderUri("/", PathStyle::kPosix), "file:///");
  EXPECT_EQ(FolderUri("C:\\work\\", PathStyle::kWindows), "file:///C:/work/");
}

}  // namespace
}  // namespace diag
