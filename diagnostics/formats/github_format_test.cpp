/*
 * Checks the workflow commands as exact text, first for a whole diagnostic and then for the two
 * escaping functions alone.
 */
#include "diagnostics/formats/github_format.h"

#include <gtest/gtest.h>

#include <sstream>

#include "diagnostics/diagnose.h"

namespace diag {
namespace {

// The comma in the file name must come out as "%2C", or the runner would read "b.c" as a further
// property. The ']' at column 4 is the error and its '(' at column 2 the notice.
TEST(GithubFormat, AnErrorAndItsNotesAsWorkflowCommands) {
  const std::string text = "f(x]);\n";
  TextPlaces places(text, ColumnUnit::kByte);
  std::ostringstream out;
  for (const Diagnostic& d : Diagnose(text)) WriteGithubAnnotations(out, "src/a,b.c", d, Lang::kEnglish, places);
  EXPECT_EQ(out.str(),
            "::error file=src/a%2Cb.c,line=1,col=4,endColumn=5,title=kestrine-check::expected ')' to close '(' "
            "at 1:2, found ']'\n"
            "::notice file=src/a%2Cb.c,line=1,col=2,endColumn=3,title=kestrine-check note::'(' opened here\n");
}

// "::" may stay in a message but not in a property; a backslash is kept in both.
TEST(GithubFormat, NothingEndsACommandEarly) {
  EXPECT_EQ(GithubMessage("50%\r\nx::y"), "50%25%0D%0Ax::y");
  EXPECT_EQ(GithubProperty("c:\\a,b%\n"), "c%3A\\a%2Cb%25%0A");
}

}  // namespace
}  // namespace diag
