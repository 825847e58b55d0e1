#include "diagnostics/artifact_uri.h"

#include <gtest/gtest.h>

namespace diag {
namespace {

TEST(ArtifactUri, NamesReadAsPathsOfTheirSystem) {
  const struct {
    const char* path;
    PathStyle style;
    const char* uri;
    bool relative;
  } cases[] = {
      {"src/a.c", PathStyle::kPosix, "src/a.c", true},
      {"/home/u/a b.c", PathStyle::kPosix, "file:///home/u/a%20b.c", false},
      {"a\\b.c", PathStyle::kPosix, "a%5Cb.c", true},  // a backslash is part of a POSIX name
      {"c:x.c", PathStyle::kPosix, "c%3Ax.c", true},   // and so is a colon
      {"\xD6\xD0.c", PathStyle::kPosix, "%D6%D0.c", true},
      {"src\\a.c", PathStyle::kWindows, "src/a.c", true},
      {"C:\\work\\a.c", PathStyle::kWindows, "file:///C:/work/a.c", false},
      {"c:/work/a.c", PathStyle::kWindows, "file:///c:/work/a.c", false},
      {"\\\\server\\share\\a.c", PathStyle::kWindows, "file://server/share/a.c", false},
      {"\\top.c", PathStyle::kWindows, "file:///top.c", false},
  };
  for (const auto& c : cases) {
    const ArtifactUri uri = PathToUri(c.path, c.style);
    EXPECT_EQ(uri.uri, c.uri) << c.path;
    EXPECT_EQ(uri.relative, c.relative) << c.path;
  }
}

TEST(ArtifactUri, FoldersEndInASlash) {
  EXPECT_EQ(FolderUri("/home/u", PathStyle::kPosix), "file:///home/u/");
  EXPECT_EQ(FolderUri("/", PathStyle::kPosix), "file:///");
  EXPECT_EQ(FolderUri("C:\\work\\", PathStyle::kWindows), "file:///C:/work/");
}

}  // namespace
}  // namespace diag
