/*
 * Tries the damage functions on a small balanced program whose lines are numbered beside it, so
 * that expected sites and fix lines can be written by hand. Most tests scan the text once, take
 * sites as indices into every_bracket, pass an index back with the same scan and text, and scan
 * the damaged text again to see that its brackets no longer pair. An index means nothing with
 * another scan. Random draws start from fixed states, so a failing draw comes back on the next
 * run.
 */
#include "bench/beginners_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bench/every_bracket.h"

namespace accuracy {
namespace {

// A beginner's program with two functions, a loop, an array, a condition
// that nests parentheses and an else with braces.
constexpr const char* kProgram =
    "int sq(int x) {\n"                  // 1
    "    return x * x;\n"                // 2
    "}\n"                                // 3
    "\n"                                 // 4
    "int main(void) {\n"                 // 5
    "    int a[3];\n"                    // 6
    "    int i;\n"                       // 7
    "    for (i = 0; i < 3; i++) {\n"    // 8
    "        a[i] = sq(i);\n"            // 9
    "    }\n"                            // 10
    "    if ((a[0] > 0) && (a[1] > 0))\n"  // 11
    "        return 1;\n"                // 12
    "    else {\n"                       // 13
    "        return 0;\n"                // 14
    "    }\n"                            // 15
    "}\n";                               // 16

// Keeps order and repeats, so a line with three sites is listed three times. Each site must index
// a bracket of this scan, which the one site of kExtraCloseAtEnd (every_bracket.size()) does not.
std::vector<int> LinesOfSites(const diag::ScanResult& scan, const std::vector<std::size_t>& sites) {
  std::vector<int> lines;
  lines.reserve(sites.size());
  for (const std::size_t s : sites) lines.push_back(scan.every_bracket[s].at.line);
  return lines;
}

TEST(BeginnersDamage, SitesFollowTheKindsRules) {
  const struct {
    DamageKind kind;
    std::vector<int> lines;  // of the brackets where the damage can be done
  } cases[] = {
      {DamageKind::kDeleteCloseBrace, {3, 10, 15, 16}},
      {DamageKind::kDeleteOpenParen, {1, 5, 8, 9, 11, 11, 11}},
      {DamageKind::kDeleteCloseSquare, {6, 9, 11, 11}},
      // The for's and the else's, not the functions'.
      {DamageKind::kBodyNeverOpened, {8, 13}},
      // Every ')' of the if's head, which nests; none of the for's, which does not.
      {DamageKind::kNestedConditionParen, {11, 11, 11}},
      // A '}' alone on its line, not the last one.
      {DamageKind::kExtraCloseAfterBlock, {3, 10, 15}},
  };
  const diag::ScanResult scan = ScanEveryBracket(kProgram);
  for (const auto& c : cases) {
    SCOPED_TRACE(DamageName(c.kind));
    EXPECT_EQ(LinesOfSites(scan, DamageSites(scan, kProgram, c.kind)), c.lines);
  }
}

TEST(BeginnersDamage, OneBracketLessOrMoreWithTheLinesOfItsFix) {
  const struct {
    const char* name;
    // Characters by which the damaged text differs in length: 1 for a deleted bracket, 6 for the
    // line "    }" with its line end (four blanks, the brace, the line feed).
    std::size_t length_change;
    LineRange fix;
    int site_line;  // the first site on this line
    DamageKind kind;
    char bracket;
  } cases[] = {
      {"the loop's '}'", 1, {9, 11}, 10, DamageKind::kDeleteCloseBrace, '}'},
      {"the else's '}', before main's", 1, {14, 16}, 15, DamageKind::kDeleteCloseBrace, '}'},
      {"the loop's body never opened", 1, {8, 9}, 8, DamageKind::kBodyNeverOpened, '{'},
      {"an inner ')' of the condition", 1, {11, 11}, 11, DamageKind::kNestedConditionParen, ')'},
      {"a '}' after the loop", 6, {10, 11}, 10, DamageKind::kExtraCloseAfterBlock, '}'},
  };
  const diag::ScanResult scan = ScanEveryBracket(kProgram);
  const std::string original = kProgram;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t site = 0;
    for (const std::size_t s : DamageSites(scan, kProgram, c.kind)) {
      if (scan.every_bracket[s].at.line == c.site_line) {
        site = s;
        break;
      }
    }
    const Damage d = DamageAt(scan, kProgram, c.kind, site);
    ASSERT_EQ(d.fix_lines.size(), 1U);
    EXPECT_EQ(d.fix_lines[0], c.fix);
    EXPECT_EQ(d.kind, c.kind);
    // Only the one bracket changed.
    const std::string& longer = d.text.size() > original.size() ? d.text : original;
    // A deletion leaves the original as the longer text and an extra brace leaves the damaged one,
    // so ordering them by size lets the same checks serve both.
    const std::string& shorter = d.text.size() > original.size() ? original : d.text;
    EXPECT_EQ(longer.size() - shorter.size(), c.length_change);
    // The shorter text must come first, as this form of std::mismatch reads as many characters
    // from the second range as the first one has. For the extra '}' the texts part after the four
    // blanks they share, at '}' against the 'i' of "if". The six characters cut there are then
    // "}", the line feed and four blanks, and cutting them still gives back the shorter text.
    const auto at = static_cast<std::size_t>(
        std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
    EXPECT_EQ(longer.substr(0, at) + longer.substr(at + c.length_change), shorter);
    EXPECT_NE(longer.substr(at, c.length_change).find(c.bracket), std::string::npos);
    EXPECT_FALSE(BracketsPair(ScanEveryBracket(d.text)));
  }
}

TEST(BeginnersDamage, AnExtraBraceAtTheEndKeepsTheLineEnds) {
  const struct {
    const char* name;
    const char* text;
    const char* damaged;
    LineRange fix;
  } cases[] = {
      {"LF", "int main(void) {\n    return 0;\n}\n", "int main(void) {\n    return 0;\n}\n}\n", {3, 4}},
      {"CR LF", "int main(void) {\r\n    return 0;\r\n}\r\n", "int main(void) {\r\n    return 0;\r\n}\r\n}\r\n",
       {3, 4}},
      {"no line end at the end", "int main(void) {\n    return 0;\n}", "int main(void) {\n    return 0;\n}\n}\n", {3, 4}},
      {"code after the last brace", "int main(void) {\n    return 0;\n}\nint x;\n",
       "int main(void) {\n    return 0;\n}\nint x;\n}\n", {5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const diag::ScanResult scan = ScanEveryBracket(c.text);
    const std::vector<std::size_t> sites = DamageSites(scan, c.text, DamageKind::kExtraCloseAtEnd);
    ASSERT_EQ(sites.size(), 1U);
    const Damage d = DamageAt(scan, c.text, DamageKind::kExtraCloseAtEnd, sites[0]);
    EXPECT_EQ(d.text, c.damaged);
    ASSERT_EQ(d.fix_lines.size(), 1U);
    EXPECT_EQ(d.fix_lines[0], c.fix);
  }
}

TEST(BeginnersDamage, TopLevelBlocksAreTheFunctionsBodies) {
  const diag::ScanResult scan = ScanEveryBracket(kProgram);
  const std::vector<int> block = TopLevelBlocks(scan);
  ASSERT_EQ(block.size(), scan.every_bracket.size());
  for (std::size_t i = 0; i < block.size(); ++i) {
    const int line = scan.every_bracket[i].at.line;
    // The headers' parentheses belong to no block.
    const bool header = scan.every_bracket[i].ch != '{' && (line == 1 || line == 5);
    EXPECT_EQ(block[i], header ? -1 : (line <= 3 ? 0 : 1)) << "bracket " << i << " on line " << line;
  }
}

TEST(BeginnersDamage, TwoDeletionsInTwoBlocksThatLeaveABracketUnpaired) {
  const diag::ScanResult scan = ScanEveryBracket(kProgram);
  const std::vector<int> block = TopLevelBlocks(scan);
  // Each seed starts a sequence of its own, and the trace names it, so one failing pair can be
  // drawn again alone.
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    std::uint64_t state = seed;
    const std::optional<Damage> d = DrawDamage(kProgram, DamageKind::kTwoDeletions, state);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->text.size() + 2, std::string(kProgram).size());
    ASSERT_EQ(d->fix_lines.size(), 2U);
    // sq's lines, then main's.
    EXPECT_LE(d->fix_lines[0].first, 3);
    EXPECT_GE(d->fix_lines[1].last, 5);
    EXPECT_FALSE(BracketsPair(ScanEveryBracket(d->text)));
  }
  // sq's '}' and the loop's '{' pair again: no damage to find.
  std::size_t close_sq = 0;
  std::size_t open_loop = 0;
  for (std::size_t i = 0; i < scan.every_bracket.size(); ++i) {
    if (scan.every_bracket[i].ch == '}' && scan.every_bracket[i].at.line == 3) close_sq = i;
    if (scan.every_bracket[i].ch == '{' && scan.every_bracket[i].at.line == 8) open_loop = i;
  }
  EXPECT_TRUE(BracketsPair(ScanEveryBracket(TwoDeletionsAt(scan, kProgram, close_sq, open_loop).text)));
}

TEST(BeginnersDamage, EveryDrawnDamageUnpairsTheBrackets) {
  for (const DamageKind kind : kDamageKinds) {
    SCOPED_TRACE(DamageName(kind));
    // Set anew for each kind, so that a kind's draws do not depend on the kinds before it. Within
    // a kind the state carries on from draw to draw, which is what makes the 50 draws differ.
    std::uint64_t state = 20261215;
    for (int draw = 0; draw < 50; ++draw) {
      const std::optional<Damage> d = DrawDamage(kProgram, kind, state);
      ASSERT_TRUE(d.has_value());
      EXPECT_FALSE(BracketsPair(ScanEveryBracket(d->text)));
      EXPECT_FALSE(d->fix_lines.empty());
    }
  }
}

TEST(BeginnersDamage, NoPlaceNoDamage) {
  // One block: nowhere for a second deletion; no ']' and no head.
  const char* text = "int main(void) {\n    return 0;\n}\n";
  for (const DamageKind kind : {DamageKind::kTwoDeletions, DamageKind::kDeleteCloseSquare,
                                DamageKind::kBodyNeverOpened, DamageKind::kNestedConditionParen}) {
    SCOPED_TRACE(DamageName(kind));
    std::uint64_t state = 1;
    // A kind without a site must give nullopt, not an unchanged text that would count as damage.
    EXPECT_FALSE(DrawDamage(text, kind, state).has_value());
  }
}

}  // namespace
}  // namespace accuracy
