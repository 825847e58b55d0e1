#include "text/document_codec.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/match_check.h"
#include "text/line_numbering.h"
#include "text/round_trip_cases.h"
#include "text/source_document.h"

namespace {

constexpr DocumentEncoding kGbk{TextEncoding::kGbk, false};
constexpr DocumentEncoding kUtf8{TextEncoding::kUtf8, false};
constexpr DocumentEncoding kUtf8Bom{TextEncoding::kUtf8, true};

std::string RoundTrip(const std::string& bytes, const DocumentEncoding& encoding) {
  return EncodeDocument(DecodeDocument(bytes, encoding), encoding).bytes;
}

TEST(DocumentCodecTest, EveryByteSequenceSurvivesBothEncodings) {
  for (const DocumentEncoding& encoding : {kGbk, kUtf8}) {
    for (unsigned a = 0; a < 256; ++a) {
      for (unsigned b = 0; b < 256; ++b) {
        const std::string bytes = {static_cast<char>(a), static_cast<char>(b)};
        ASSERT_EQ(RoundTrip(bytes, encoding), bytes) << a << " " << b;
        ASSERT_EQ(EncodeDocument(DecodeDocument(bytes, encoding), encoding).unencodable, 0u);
      }
    }
    // Three bytes from the edges of both encodings' lead and trail ranges.
    const unsigned char edges[] = {0x00, 0x0A, 0x40, 0x7E, 0x7F, 0x80, 0x81, 0xA0, 0xA1,
                                   0xBF, 0xC2, 0xE0, 0xED, 0xF0, 0xF4, 0xFE, 0xFF};
    for (const unsigned char a : edges)
      for (const unsigned char b : edges)
        for (const unsigned char c : edges) {
          const std::string bytes = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)};
          ASSERT_EQ(RoundTrip(bytes, encoding), bytes);
        }
  }
}

TEST(DocumentCodecTest, CharactersTheEncodingCannotHoldAreCountedAsTheUserSeesThem) {
  const struct {
    const wchar_t* text;
    DocumentEncoding encoding;
    std::string bytes;
    std::size_t unencodable;
    std::size_t line;
  } cases[] = {
      {L"int a; // \u4E2D", kGbk, "int a; // \xD6\xD0", 0, 0},
      {L"a\r\nb \uD55C\r\n\U0001F600 \uFB01", kGbk, "a\r\nb ?\r\n? ?", 3, 2},
      {L"\U0001F600", kGbk, "?", 1, 1},
      {L"\uD55C \U0001F600", kUtf8, "\xED\x95\x9C \xF0\x9F\x98\x80", 0, 0},
      {L"\xD83D", kUtf8, "?", 0, 0},
  };
  for (const auto& c : cases) {
    const EncodedDocument encoded = EncodeDocument(c.text, c.encoding);
    EXPECT_EQ(encoded.bytes, c.bytes) << c.bytes;
    EXPECT_EQ(encoded.unencodable, c.unencodable) << c.bytes;
    EXPECT_EQ(encoded.first_unencodable_line, c.line) << c.bytes;
  }
}

TEST(SourceDocumentTest, TheReportOfAUtf8FileIsTheReportOfItsBytes) {
  const std::string bytes =
      "/* \xE4\xB8\xAD\xE6\x96\x87 */\nint main() {\n  if (\xE5\x80\xBC[0] { return 1; }\n/* \xF0\x9F\x98\x80 */ }\n";
  const OpenedSource source{bytes, bytes.size()};
  const ShownDocument shown = ShowSource(source);
  EXPECT_EQ(shown.encoding, (DocumentEncoding{TextEncoding::kUtf8, false, LineEnd::kLf}));
  EXPECT_EQ(BytesToCheck(shown.text, shown.encoding), NumberLines(bytes));
  EXPECT_EQ(RunMatchCheck(BytesToCheck(shown.text, shown.encoding)), RunMatchCheck(NumberLines(bytes)));
}

TEST(SourceDocumentTest, OpenDropsTheBomAndSaveWritesItBack) {
  const std::string bytes = "\xEF\xBB\xBF" "a\xE4\xB8\xAD";
  const ShownDocument shown = ShowSource({bytes, bytes.size()});
  EXPECT_EQ(shown.encoding, kUtf8Bom);
  EXPECT_EQ(shown.text, L"1.a\u4E2D");
  EXPECT_EQ(BytesToSave(EncodeDocument(shown.text, shown.encoding).bytes, shown.encoding), bytes);
}

// The made files of text/round_trip_cases.h through the source box's
// UTF-16 and back.
TEST(SourceDocumentTest, AFileShownAndSavedWithoutAnEditComesBack) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const ShownDocument shown = ShowSource({c.bytes, c.bytes.size()});
    const EncodedDocument encoded = EncodeDocument(shown.text, shown.encoding);
    EXPECT_EQ(encoded.unencodable, 0u);
    EXPECT_TRUE(BytesToSave(encoded.bytes, shown.encoding) == c.saved);
  }
}

TEST(SourceDocumentTest, ANulEndsTheTextAndABrokenCharacterBeforeItIsNoUtf8) {
  const std::string with_nul = std::string("a\xE4\xB8", 3) + '\0' + "b";
  EXPECT_EQ(ShowSource({with_nul, with_nul.size()}).encoding, kGbk);
}

}  // namespace
