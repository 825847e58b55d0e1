#include "text/document_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr DocumentEncoding kGbk{TextEncoding::kGbk, false};
constexpr DocumentEncoding kUtf8{TextEncoding::kUtf8, false};
constexpr DocumentEncoding kUtf8Bom{TextEncoding::kUtf8, true};

TEST(DetectEncodingTest, DecidesFromTheBytes) {
  const struct {
    const char* what;
    std::string bytes;
    bool cut_at_end;
    DocumentEncoding expected;
  } cases[] = {
      {"empty", "", false, kGbk},
      {"ASCII", "int main() { return 0; }\r\n", false, kGbk},
      {"GBK Chinese", "/* \xD6\xD0\xCE\xC4 */ {", false, kGbk},
      {"UTF-8 Chinese", "/* \xE4\xB8\xAD\xE6\x96\x87 */ {", false, kUtf8},
      {"UTF-8 with a BOM", "\xEF\xBB\xBF/* \xE4\xB8\xAD */", false, kUtf8Bom},
      {"a BOM and ASCII", "\xEF\xBB\xBFint a;", false, kUtf8Bom},
      {"only a BOM", "\xEF\xBB\xBF", false, kUtf8Bom},
      {"a BOM before invalid UTF-8", "\xEF\xBB\xBF\xD6\xD0", false, kUtf8Bom},
      {"emoji, four bytes", "// \xF0\x9F\x98\x80", false, kUtf8},
      {"overlong slash", "\xC0\xAF", false, kGbk},
      {"overlong three bytes", "\xE0\x80\xAF", false, kGbk},
      {"encoded surrogate", "\xED\xA0\x80", false, kGbk},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false, kGbk},
      {"lone continuation byte", "a\x80", false, kGbk},
      {"UTF-8 then one GBK character", "\xE4\xB8\xAD \xD6\xD0", false, kGbk},
      // GBK bytes that happen to form valid UTF-8 ("脙漏" is "é"): UTF-8 wins.
      {"GBK that is valid UTF-8", "\xC3\xA9", false, kUtf8},
      {"cut inside a character, end of a longer file", "\xE4\xB8\xAD\xE4\xB8", true, kUtf8},
      {"cut inside a character, whole file", "\xE4\xB8\xAD\xE4\xB8", false, kGbk},
      {"cut after an invalid lead", "\xE4\xB8\xAD\xF8", true, kGbk},
      {"LF line ends", "a\nb\n", false, {TextEncoding::kGbk, false, LineEnd::kLf}},
      {"UTF-8, BOM, LF", "\xEF\xBB\xBF\xE4\xB8\xAD\n", false, {TextEncoding::kUtf8, true, LineEnd::kLf}},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectEncoding(c.bytes, c.cut_at_end), c.expected) << c.what;
}

TEST(DetectEncodingTest, TheBomIsDroppedOnlyWhenTheEncodingHasOne) {
  EXPECT_EQ(WithoutBom("\xEF\xBB\xBFx", kUtf8Bom), "x");
  EXPECT_EQ(WithoutBom("\xEF\xBB\xBFx", kGbk), "\xEF\xBB\xBFx");
  EXPECT_EQ(WithoutBom("x", kUtf8Bom), "x");
}

TEST(Utf8Test, DecodesCharactersAndStandsInForInvalidBytes) {
  EXPECT_EQ(DecodeUtf8("a\xE4\xB8\xAD\xF0\x9F\x98\x80"), u"a\u4E2D\U0001F600");
  EXPECT_EQ(DecodeUtf8("\xD6\xD0{"), std::u16string(u"\xDCD6\xDCD0{"));
  EXPECT_EQ(DecodeUtf8(std::string("\0\xFF", 2)), std::u16string(u"\0\xDCFF", 2));
}

TEST(Utf8Test, UnpairedSurrogatesThatStandForNoByteBecomeQuestionMarks) {
  EXPECT_EQ(EncodeUtf8(std::u16string(u"a\xD83D" u"b")), "a?b");
  EXPECT_EQ(EncodeUtf8(std::u16string(u"\xDC7F\xDD00")), "??");
  EXPECT_EQ(EncodeUtf8(u"\uFB01\uD55C"), "\xEF\xAC\x81\xED\x95\x9C");
}

TEST(Utf8Test, EveryByteSequenceSurvivesTheRoundTrip) {
  // Every sequence of up to two bytes, and every sequence of three and four
  // bytes from the bytes at the edges of UTF-8's ranges.
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      const std::string bytes = {static_cast<char>(a), static_cast<char>(b)};
      ASSERT_EQ(EncodeUtf8(DecodeUtf8(bytes)), bytes) << a << " " << b;
    }
  }
  const unsigned char edges[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::string bytes(4, '\0');
  for (const unsigned char a : edges)
    for (const unsigned char b : edges)
      for (const unsigned char c : edges)
        for (const unsigned char d : edges) {
          bytes = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)};
          ASSERT_EQ(EncodeUtf8(DecodeUtf8(bytes)), bytes);
          ASSERT_EQ(EncodeUtf8(DecodeUtf8(bytes.substr(1))), bytes.substr(1));
        }
}

TEST(Utf8Test, ValidUtf8DecodesToItsCharactersAndNoStandIns) {
  const std::string text = "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
  ASSERT_TRUE(IsValidUtf8(text));
  EXPECT_EQ(DecodeUtf8(text), u"\u007F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF");
}

TEST(CharacterCountTest, ASurrogatePairIsOneCharacter) {
  EXPECT_EQ(CharacterCount(u""), 0u);
  EXPECT_EQ(CharacterCount(u"a\U0001F600\uFB01"), 3u);
  EXPECT_EQ(CharacterCount(std::u16string(u"\xD83D\xD83D")), 2u);
}

}  // namespace
