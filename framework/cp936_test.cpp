#include "framework/cp936.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

TEST(Cp936Test, EverySingleByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string bytes(1, static_cast<char>(b));
    EXPECT_EQ(Cp936FromWide(WideFromCp936(bytes)), bytes) << b;
  }
}

TEST(Cp936Test, EveryBytePairRoundTrips) {
  int failures = 0;
  for (int first = 0; first < 256; ++first) {
    for (int second = 0; second < 256; ++second) {
      const std::string bytes{static_cast<char>(first), static_cast<char>(second)};
      if (Cp936FromWide(WideFromCp936(bytes)) != bytes && ++failures <= 10)
        ADD_FAILURE() << std::hex << first << " " << second;
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(Cp936Test, ChineseTextBecomesItsCharacters) {
  // "匹配检查" in code page 936.
  const std::string gbk = "\xC6\xA5\xC5\xE4\xBC\xEC\xB2\xE9";
  EXPECT_EQ(WideFromCp936(gbk), L"\u5339\u914D\u68C0\u67E5");
  EXPECT_EQ(Cp936FromWide(L"\u5339\u914D\u68C0\u67E5"), gbk);
}

TEST(Cp936Test, BytesThatDoNotDecodeBecomePrivateUseCharacters) {
  const struct {
    std::string bytes;
    std::wstring wide;
  } cases[] = {
      {"\xFF", std::wstring(1, RawByteChar(0xFF))},
      {"\x81", std::wstring(1, RawByteChar(0x81))},            // a lone lead byte at the end
      {"\x81\x30", std::wstring{RawByteChar(0x81), L'0'}},     // a lead byte before ASCII
      {"a\xFE\xFF", std::wstring{L'a', RawByteChar(0xFE), RawByteChar(0xFF)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideFromCp936(c.bytes), c.wide);
    EXPECT_EQ(Cp936FromWide(c.wide), c.bytes);
  }
}

TEST(Cp936Test, TextsThatAreNotGbkRoundTrip) {
  const std::string samples[] = {
      "\xE5\x8C\xB9\xE9\x85\x8D int main() { return 0; }\r\n",  // UTF-8
      std::string("\0a\0b", 4),                                  // NULs convert like any byte
      "\xEF\xBB\xBF// BOM\n",
  };
  for (const std::string& s : samples) EXPECT_EQ(Cp936FromWide(WideFromCp936(s)), s);

  std::mt19937 random(936);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string junk(1000, '\0');
    for (char& c : junk) c = static_cast<char>(byte(random));
    ASSERT_EQ(Cp936FromWide(WideFromCp936(junk)), junk) << round;
  }
}

TEST(Cp936Test, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Cp936FromWide(L"a\u0E01b"), "a?b");  // a Thai letter
}

}  // namespace
