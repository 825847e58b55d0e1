/*
 * Exercises the message framing with well-formed, malformed and oversized input. ReadAll drains
 * the reader after each piece, so the table cases also cover messages cut at awkward places. The
 * remaining tests drive a reader by hand to reach the two size limits, and both check that a
 * normal message is still read afterwards.
 */
#include "lsp/message_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lsp {
namespace {

// What a reader hands out for `input` fed in pieces of `piece` bytes: the
// bodies, and "!" for each error.
std::vector<std::string> ReadAll(const std::string& input, std::size_t piece) {
  MessageReader reader;
  std::vector<std::string> out;
  for (std::size_t i = 0; i < input.size(); i += piece) {
    reader.Feed(std::string_view(input).substr(i, piece));
    while (auto message = reader.Next()) out.push_back(message->error.empty() ? message->body : "!");
  }
  return out;
}

TEST(MessageReader, FramesInAnyPieces) {
  // Each malformed case ends with a good message, which proves that reading resumes right after
  // the dropped block. The body made of blank lines shows that bodies are taken by count and not
  // searched for a header end.
  const struct {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
  } cases[] = {
      {"two messages", "Content-Length: 2\r\n\r\n{}Content-Length: 4\r\n\r\nnull", {"{}", "null"}},
      {"other headers, any case, blanks",
       "content-type: application/vscode-jsonrpc; charset=utf-8\r\nCONTENT-LENGTH:  3 \r\n\r\n[1]", {"[1]"}},
      {"an empty body", "Content-Length: 0\r\n\r\n", {""}},
      {"a body holding a header block", "Content-Length: 8\r\n\r\n\r\n\r\n\r\n\r\n", {"\r\n\r\n\r\n\r\n"}},
      {"no length, then a message", "Content-Type: x\r\n\r\nContent-Length: 1\r\n\r\n1", {"!", "1"}},
      {"a length that is not a number", "Content-Length: 1x\r\n\r\nContent-Length: 1\r\n\r\n1", {"!", "1"}},
      {"a negative length", "Content-Length: -1\r\n\r\nContent-Length: 1\r\n\r\n1", {"!", "1"}},
      {"two lengths", "Content-Length: 1\r\nContent-Length: 2\r\n\r\nContent-Length: 1\r\n\r\n1", {"!", "1"}},
      {"a line without a colon", "Content-Length: 1\r\nnonsense\r\n\r\nContent-Length: 1\r\n\r\n2", {"!", "2"}},
      {"a length of 20 digits", "Content-Length: 99999999999999999999\r\n\r\nContent-Length: 1\r\n\r\n1", {"!", "1"}},
      {"an unfinished body", "Content-Length: 5\r\n\r\nabc", {}},
  };
  for (const auto& c : cases) {
    // Pieces of 1 byte split every delimiter and body; 1000 is longer than any input, so
    // everything arrives in one Feed.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
      EXPECT_EQ(ReadAll(c.input, piece), c.expected) << c.name << ", pieces of " << piece;
    }
  }
}

TEST(MessageReader, SkipsATooLargeBodyWithoutKeepingIt) {
  MessageReader reader;
  // One byte over the limit, the smallest size that is refused.
  const std::uint64_t size = MessageReader::kMaxBody + 1;
  reader.Feed("Content-Length: " + std::to_string(size) + "\r\n\r\n");
  // The error comes as soon as the header is complete, before any of the body has arrived.
  auto message = reader.Next();
  ASSERT_TRUE(message);
  EXPECT_NE(message->error.find("skipped"), std::string::npos);
  const std::string megabyte(1 << 20, 'x');
  for (std::uint64_t fed = 0; fed < size; fed += megabyte.size()) {
    // The last round feeds a single byte, 256 MiB + 1 being 256 full pieces and 1 more, so the
    // skip ends exactly at the body's end.
    reader.Feed(std::string_view(megabyte).substr(0, std::min<std::uint64_t>(megabyte.size(), size - fed)));
    EXPECT_FALSE(reader.Next());
  }
  // Holds only if the skip count reached 0 and nothing of the body was buffered.
  EXPECT_FALSE(reader.HasPartial());
  reader.Feed("Content-Length: 2\r\n\r\nok");
  message = reader.Next();
  ASSERT_TRUE(message);
  EXPECT_EQ(message->body, "ok");
}

TEST(MessageReader, DropsAHeaderThatNeverEnds) {
  MessageReader reader;
  reader.Feed(std::string(MessageReader::kMaxHeader + 10, 'h'));
  auto message = reader.Next();
  ASSERT_TRUE(message);
  EXPECT_FALSE(message->error.empty());
  // The reader kept the last 3 bytes of the dropped header, so "hhh" now forms a block of its own.
  // It has no colon, which gives the second error before the message "7".
  reader.Feed("\r\n\r\nContent-Length: 1\r\n\r\n7");
  std::vector<std::string> rest;
  while (auto m = reader.Next()) rest.push_back(m->error.empty() ? m->body : "!");
  EXPECT_EQ(rest, (std::vector<std::string>{"!", "7"}));
}

}  // namespace
}  // namespace lsp
