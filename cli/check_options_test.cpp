/*
 * Checks ParseCheckOptions on its own, without running the command. Tables pair argument lists
 * with the fields they should set or with the exact error text they should give, and two smaller
 * tests cover the inputs, colours, jobs, help and version. Good command lines must leave the error
 * empty as well as set the right values.
 */
#include "cli/check_options.h"

#include <gtest/gtest.h>

namespace {

using Output = CheckOptions::Output;
using Format = CheckOptions::Format;

// The rows also pin how options act on each other. `--number --report` stays numbered, since
// --report replaces only the default mode; --as-is selects the report by itself; a repeated
// --strip is accepted. After "--", the word --as-is is a file name, so the mode remains the
// default.
TEST(CheckOptionsTest, GoodCommandLines) {
  const struct {
    std::vector<std::string> args;
    Output output;
    bool asIs;
    bool utf8;
    std::vector<std::string> files;
  } cases[] = {
      {{}, Output::kDiagnostics, false, false, {"-"}},
      {{"a.c"}, Output::kDiagnostics, false, false, {"a.c"}},
      {{"--report", "a.c"}, Output::kReport, false, false, {"a.c"}},
      {{"--number", "--report"}, Output::kNumbered, false, false, {"-"}},
      {{"--as-is", "a.c", "-", "b.c"}, Output::kReport, true, false, {"a.c", "-", "b.c"}},
      {{"--utf8", "--as-is"}, Output::kReport, true, true, {"-"}},
      {{"--number"}, Output::kNumbered, false, false, {"-"}},
      {{"--strip", "--strip", "x"}, Output::kStripped, false, false, {"x"}},
      {{"--", "--as-is"}, Output::kDiagnostics, false, false, {"--as-is"}},
  };
  // A failed EXPECT does not stop the loop, so one run can show several wrong rows. The arguments
  // are printed with the error check only.
  for (const auto& c : cases) {
    const ParsedCheckOptions parsed = ParseCheckOptions(c.args);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(c.args);
    EXPECT_EQ(parsed.options.output, c.output);
    EXPECT_EQ(parsed.options.as_is, c.asIs);
    EXPECT_EQ(parsed.options.utf8, c.utf8);
    EXPECT_EQ(parsed.options.files, c.files);
  }
}

// The two sarif rows give the same options, once joined with '=' and once spread over two
// arguments, and must have equal results. In the row with "--", --max-errors is a file and asks
// for no value. The last row gives --lang twice, and the later value wins.
TEST(CheckOptionsTest, ValuesInTheSameOrTheNextArgument) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> files;
    std::size_t maxErrors;
    Format format;
    diag::ColumnUnit unit;
    // nullopt stands for a command line without --lang, which has to stay distinct from an
    // explicit `--lang=en`.
    std::optional<diag::Lang> lang;
  } cases[] = {
      {{"--diagnostics"}, {"-"}, 100, Format::kText, diag::ColumnUnit::kByte, std::nullopt},
      {{"--format=sarif", "--lang=zh", "a.c"},
       {"a.c"}, 100, Format::kSarif, diag::ColumnUnit::kByte, diag::Lang::kChinese},
      {{"--format", "sarif", "--lang", "zh", "a.c"},
       {"a.c"}, 100, Format::kSarif, diag::ColumnUnit::kByte, diag::Lang::kChinese},
      {{"--format", "github", "--max-errors", "5", "--column-unit", "display"},
       {"-"}, 5, Format::kGithub, diag::ColumnUnit::kDisplay, std::nullopt},
      {{"--diagnostics", "--max-errors=0", "--lang=en", "--column-unit=byte", "-"},
       {"-"}, 0, Format::kText, diag::ColumnUnit::kByte, diag::Lang::kEnglish},
      {{"--format=text", "--", "--max-errors"},
       {"--max-errors"}, 100, Format::kText, diag::ColumnUnit::kByte, std::nullopt},
      {{"--format=json", "--column-unit=display"}, {"-"}, 100, Format::kJson, diag::ColumnUnit::kDisplay, std::nullopt},
      {{"--lang=zh", "--lang", "en"}, {"-"}, 100, Format::kText, diag::ColumnUnit::kByte, diag::Lang::kEnglish},
  };
  for (const auto& c : cases) {
    const ParsedCheckOptions parsed = ParseCheckOptions(c.args);
    EXPECT_EQ(parsed.error, "") << testing::PrintToString(c.args);
    // No row here has a report option, so the mode is the default even where --diagnostics is left
    // out.
    EXPECT_TRUE(parsed.options.Diagnostics());
    EXPECT_EQ(parsed.options.format, c.format);
    EXPECT_EQ(parsed.options.lang, c.lang);
    EXPECT_EQ(parsed.options.max_errors, c.maxErrors);
    EXPECT_EQ(parsed.options.column_unit, c.unit);
    EXPECT_EQ(parsed.options.files, c.files);
  }
}

// The rows fail at two stages. An unknown name, a bad or missing value, or --number with --strip
// stops the parser at that argument. The others read through to the end and are refused for their
// combination, so the order does not matter: `--report --lang=zh` and `--max-errors 3 --strip`
// both give a message that begins with the diagnostics option. As for counts, -1 fails on its
// minus sign and 99999999999 on its eleven digits.
TEST(CheckOptionsTest, BadCommandLines) {
  const struct {
    std::vector<std::string> args;
    // Compared in full, so new wording in the parser needs the same change here.
    const char* error;
  } cases[] = {
      {{"--frobnicate"}, "unknown option '--frobnicate'"},
      {{"--utf8=yes"}, "unknown option '--utf8=yes'"},
      {{"--number", "--strip"}, "--number and --strip cannot be combined"},
      {{"--format=xml"}, "--format: 'xml' is none of text, json, sarif, github"},
      {{"--format"}, "option '--format' needs a value"},
      {{"--diagnostics", "--lang", "fr"}, "--lang: 'fr' is none of en, zh"},
      {{"--diagnostics", "--max-errors=-1"}, "--max-errors: '-1' is not a count from 0 to 1000000000"},
      {{"--diagnostics", "--max-errors", "99999999999"},
       "--max-errors: '99999999999' is not a count from 0 to 1000000000"},
      {{"--diagnostics", "--column-unit=char"}, "--column-unit: 'char' is none of byte, display"},
      // Options of the other mode are mistakes, not no-ops.
      {{"--diagnostics", "--number"}, "--diagnostics applies to the diagnostics, not to --number"},
      {{"--utf8", "--format=sarif"}, "--format applies to the diagnostics, not to --utf8"},
      {{"--report", "--lang=zh", "a.c"}, "--lang applies to the diagnostics, not to --report"},
      {{"--no-source", "--as-is"}, "--no-source applies to the diagnostics, not to --as-is"},
      {{"--utf8", "--number"}, "--utf8 applies to the report, not to --number"},
      {{"--strip", "--as-is"}, "--as-is applies to the report, not to --strip"},
      {{"--max-errors", "3", "--strip"}, "--max-errors applies to the diagnostics, not to --strip"},
      {{"--strip", "--line-end=cr"}, "--line-end: 'cr' is none of crlf, lf"},
      {{"--number", "--line-end=lf"}, "--line-end applies to --strip only"},
      {{"--format=json", "--no-source"}, "--no-source applies to --format=text only"},
      {{"--color", "--format=sarif"}, "--color applies to --format=text only"},
      {{"--color=sometimes"}, "--color: 'sometimes' is none of auto, always, never"},
      {{"--ext", "c,,h"}, "--ext: 'c,,h' is not a list of extensions such as c,h"},
      {{"-j", "x"}, "-j: 'x' is not a count from 0 to 1024"},
      {{"--jobs=5000"}, "--jobs: '5000' is not a count from 0 to 1024"},
      {{"--null", "a.c"}, "--null applies to --files-from only"},
      {{"--files-from", "-", "-"}, "standard input cannot be both the list of --files-from and an input"},
      {{"--exclude="}, "--exclude: the pattern is empty"},
      {{"--format=sarif", "--column-unit=display"},
       "--column-unit does not apply to --format=sarif, whose columns count characters"},
  };
  // The options are not looked at, since a parse that failed may have filled in only some of them.
  // An empty value after '=' is still a value, which is why `--exclude=` is told about its pattern
  // and not about a missing value.
  for (const auto& c : cases) EXPECT_EQ(ParseCheckOptions(c.args).error, c.error) << testing::PrintToString(c.args);
}

TEST(CheckOptionsTest, InputsColoursAndJobs) {
  // Mixes the joined, '=' and next-argument forms in one command line. --no-source after --color
  // is still read as an option of its own, because --color takes a value only after '='.
  const ParsedCheckOptions a =
      ParseCheckOptions({"-j4", "--ext=.c,cc", "--exclude", "t/*", "--exclude=*.h", "--files-from", "list", "-0",
                         "--color", "--no-source", "src"});
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.options.jobs, 4u);
  // The given list replaces the default c and h, and ".c" has lost its dot.
  EXPECT_EQ(a.options.extensions, (std::vector<std::string>{"c", "cc"}));
  EXPECT_EQ(a.options.excludes, (std::vector<std::string>{"t/*", "*.h"}));
  EXPECT_EQ(a.options.files_from, "list");
  // -0 is the short form of --null and is accepted because --files-from is present too.
  EXPECT_TRUE(a.options.null_separated);
  EXPECT_EQ(a.options.color, CheckOptions::Color::kAlways);
  EXPECT_FALSE(a.options.source);
  EXPECT_EQ(a.options.files, (std::vector<std::string>{"src"}));

  // Reading the list from standard input is fine as long as "-" is not also named as an input.
  const ParsedCheckOptions b = ParseCheckOptions({"--files-from=-", "--jobs", "1", "--color=never"});
  EXPECT_EQ(b.error, "");
  EXPECT_TRUE(b.options.files.empty());  // only the list's names
  EXPECT_EQ(b.options.jobs, 1u);
  EXPECT_EQ(b.options.color, CheckOptions::Color::kNever);
  // Without --ext the defaults are filled in, even when the names come from a list.
  EXPECT_EQ(b.options.extensions, (std::vector<std::string>{"c", "h"}));
  EXPECT_EQ(ParseCheckOptions({}).options.jobs, 0u);  // one per core
  EXPECT_EQ(ParseCheckOptions({}).options.color, CheckOptions::Color::kAuto);
}

TEST(CheckOptionsTest, HelpAndVersion) {
  EXPECT_TRUE(ParseCheckOptions({"--help"}).options.help);
  // Help does not end the parsing, so the option after -h is read as well and must be valid.
  EXPECT_TRUE(ParseCheckOptions({"-h", "--lang=zh"}).options.help);
  EXPECT_TRUE(ParseCheckOptions({"--version"}).options.version);
}

}  // namespace
