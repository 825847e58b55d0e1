// The passes skip uninteresting bytes in bulk; here they are compared with a
// plain transcription of their steps, one byte at a time, on many texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "engine/bracket_pass.h"
#include "engine/comment_pass.h"
#include "engine/report_messages.h"
#include "engine/report_text.h"
#include "engine/source_text.h"

namespace {

// The byte at `pos`, or NUL at and beyond the end of the text.
char At(std::string_view text, std::size_t pos) { return pos < text.size() ? text[pos] : '\0'; }

void StepwiseBracketPass(std::string_view bytes, const BracketKind& kind, SourceText& report) {
  const std::string_view text = TextBeforeNul(bytes);
  std::size_t pos = 0;
  long long line = 1;
  long long lastOpenLine = 1;
  bool ok = true;
  std::size_t open = 0;  // openers on the stack
  while (At(text, pos) != '\0') {
    bool unpaired = false;
    for (const char quote : {'"', '\''}) {
      if (At(text, pos) != quote) continue;
      ++pos;
      while (At(text, pos) != quote && At(text, pos) != '\0') ++pos;
      unpaired = At(text, pos) == '\0';
      break;
    }
    if (unpaired) break;  // a quote without a partner ends the scan
    const char ch = At(text, pos);
    if (ch == kind.opener) {
      if (open > 0) AppendWithNumber(report, report::kNestedOpenerNote, lastOpenLine);
      ++open;
      lastOpenLine = line;
    } else if (ch == kind.closer) {
      if (open > 0) {
        --open;
      } else {
        ok = false;
        report.append(kind.label);
        AppendWithNumber(report, report::kUnmatchedCloser, line);
      }
    }
    if (!ok) break;
    ++pos;
    if (At(text, pos) == '\n') ++line;
  }
  if (open > 0) ok = false;
  report.append(kind.label);
  if (ok) {
    report.append(report::kBracketSuccess);
  } else {
    AppendWithNumber(report, report::kBracketSummaryFailure, lastOpenLine);
  }
}

void StepwiseCommentPass(std::string_view bytes, SourceText& report) {
  const std::string_view text = TextBeforeNul(bytes);
  std::size_t pos = 0;
  bool ok = true;
  std::size_t open = 0;  // comments open
  while (At(text, pos) != '\0') {
    const char ch = At(text, pos);
    if (ch == '*') {
      ++pos;
      if (At(text, pos) == '/') {
        if (open > 0) {
          --open;
        } else {
          ok = false;
        }
      }
    } else if (ch == '/') {
      ++pos;
      if (At(text, pos) == '*') ++open;
    }
    if (!ok) break;
    ++pos;
  }
  if (open > 0) ok = false;
  report.append(ok ? report::kCommentSuccess : report::kCommentFailure);
}

void ExpectSameAsStepwise(const std::string& text) {
  for (const BracketKind* kind : {&kRoundBrackets, &kSquareBrackets, &kCurlyBrackets}) {
    SourceText fast;
    SourceText stepwise;
    BracketPass(text, *kind, fast);
    StepwiseBracketPass(text, *kind, stepwise);
    ASSERT_EQ(fast, stepwise) << kind->label << " pass over " << testing::PrintToString(text);
  }
  SourceText fast;
  SourceText stepwise;
  CommentPass(text, fast);
  StepwiseCommentPass(text, stepwise);
  ASSERT_EQ(fast, stepwise) << "comment pass over " << testing::PrintToString(text);
}

// Random texts over an alphabet dense in the bytes the passes care about,
// long enough for several 16-byte blocks between stops.
TEST(PassEquivalenceTest, RandomTexts) {
  std::mt19937 random(2024);
  const std::string busy = "()[]{}\"'\n\n\r*/ab1.\x81\x7B\xB0";
  const std::string sparse = busy + std::string(40, 'x');
  for (const std::string* alphabet : {&busy, &sparse}) {
    for (int round = 0; round < 3000; ++round) {
      std::string text(static_cast<std::size_t>(random() % 160), ' ');
      for (char& c : text) c = (*alphabet)[random() % alphabet->size()];
      ExpectSameAsStepwise(text);
    }
  }
}

TEST(PassEquivalenceTest, EdgeTexts) {
  const std::string texts[] = {
      "",
      "\n)",
      "\r\n)",
      "\n\n\n(\n\n)\n)",
      "1.c = 'a\r\n2.';\r\n3.)",
      "1.f(a; // don't",
      std::string(40, '\n') + "(" + std::string(33, 'x') + "\n)" + std::string(17, '\n') + ")",
      "\"" + std::string(50, '\n') + "\"\n)",
      std::string(100, '(') + std::string(99, ')'),
      "/*" + std::string(37, '*') + "/",
      std::string("1.(a\0)", 6) + "))",
  };
  for (const std::string& text : texts) ExpectSameAsStepwise(text);
}

}  // namespace
