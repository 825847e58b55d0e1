#include "text/save_name.h"

#include <gtest/gtest.h>

namespace {

TEST(WithCExtensionTest, AppendsUnlessTheNameEndsInDotC) {
  const struct {
    const char* chosen;
    const char* saved;
  } cases[] = {
      {"a", "a.c"},
      {"a.c", "a.c"},
      {"a.C", "a.C.c"},
      {"a.cpp", "a.cpp.c"},
      {"a.", "a..c"},
      {"c", "c.c"},
      {".c", ".c"},
      {"C:\\x\\b.c", "C:\\x\\b.c"},
      {"C:\\x.c\\b", "C:\\x.c\\b.c"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithCExtension(c.chosen), c.saved) << c.chosen;
}

}  // namespace
