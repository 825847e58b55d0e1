// What kestrine-check prints for a terminal and for the tools that read its
// lines: colours by --color and the environment, source snippets, and the
// first line of each problem, the same with all of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/check_command.h"

namespace {

struct Printed {
  int status = 0;
  std::string out;
  std::string err;
};

Printed Check(const std::vector<std::string>& args, const std::string& input, bool terminal) {
  std::FILE* in = std::tmpfile();
  std::fwrite(input.data(), 1, input.size(), in);
  std::rewind(in);
  std::ostringstream out;
  std::ostringstream err;
  Printed printed;
  printed.status = RunCheckCommand(args, in, out, err, terminal);
  std::fclose(in);
  printed.out = out.str();
  printed.err = err.str();
  return printed;
}

void SetEnv(const char* name, const char* value) {
#ifdef _WIN32
  _putenv_s(name, value == nullptr ? "" : value);
#else
  if (value == nullptr) {
    unsetenv(name);
  } else {
    setenv(name, value, 1);
  }
#endif
}

const char kInput[] = "int f(void) {\n    if (x) {\n        y();\n    return 0;\n}\n";

bool Colored(const std::string& out) { return out.find("\33[") != std::string::npos; }

TEST(TerminalTest, ColourFollowsTheChoiceTheTerminalAndNoColor) {
  SetEnv("NO_COLOR", nullptr);
  SetEnv("TERM", "xterm");
  EXPECT_TRUE(Colored(Check({}, kInput, true).out));
  EXPECT_FALSE(Colored(Check({}, kInput, false).out));
  EXPECT_TRUE(Colored(Check({"--color=always"}, kInput, false).out));
  EXPECT_TRUE(Colored(Check({"--color"}, kInput, false).out));
  EXPECT_FALSE(Colored(Check({"--color=never"}, kInput, true).out));
  SetEnv("NO_COLOR", "1");
  EXPECT_FALSE(Colored(Check({}, kInput, true).out));
  EXPECT_TRUE(Colored(Check({"--color=always"}, kInput, true).out));
  SetEnv("NO_COLOR", "");  // set but empty: no effect
  EXPECT_TRUE(Colored(Check({}, kInput, true).out));
  SetEnv("TERM", "dumb");
  EXPECT_FALSE(Colored(Check({}, kInput, true).out));
  SetEnv("TERM", "xterm");
  for (const char* format : {"--format=json", "--format=sarif", "--format=github"}) {
    EXPECT_FALSE(Colored(Check({format}, kInput, true).out)) << format;
  }
}

// The first line of each problem, as VS Code's $gcc problem matcher reads
// it (its regular expression, unchanged), with and without snippets.
TEST(TerminalTest, ProblemMatchersReadTheFirstLinesWithOrWithoutSnippets) {
  const std::regex gcc(R"(^(.*?):(\d+):(\d*):?\s+(?:fatal\s+)?(warning|error):\s+(.*)$)");
  const Printed plain = Check({"--no-source"}, kInput, false);
  const Printed snippets = Check({}, kInput, false);
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(snippets.status, 1);
  std::vector<std::string> errors;
  std::istringstream lines(snippets.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, gcc)) errors.push_back(m[1].str() + "|" + m[2].str() + "|" + m[3].str() + "|" + m[5].str());
    EXPECT_NE(plain.out.find(line.find(" | ") == std::string::npos && line.find(" |+") == std::string::npos ? line : ""),
              std::string::npos)
        << "a line that is not a snippet's is the same without snippets: " << line;
  }
  EXPECT_EQ(errors, (std::vector<std::string>{"<stdin>|4|5|missing '}' ('{' at 2:12 is never closed)"}));
}

TEST(TerminalTest, GithubAnnotatesUnreadAndSkippedInputs) {
  const Printed p = Check({"--format=github", "kestrine_terminal_no_such_file.c"}, "", false);
  EXPECT_EQ(p.status, 2);
  EXPECT_EQ(p.out.rfind("::error file=kestrine_terminal_no_such_file.c,title=kestrine-check::"
                        "kestrine_terminal_no_such_file.c: ",
                        0),
            0u)
      << p.out;
  const Printed binary = Check({"--format=github", "-"}, std::string("x\0", 2), false);
  EXPECT_EQ(binary.out,
            "::error file=<stdin>,title=kestrine-check::<stdin>: binary file (NUL byte at offset 1), not checked\n");
}

}  // namespace
