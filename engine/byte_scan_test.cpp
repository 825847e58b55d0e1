#include "engine/byte_scan.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

struct Variant {
  const char* name;
  const char* (*find_first_of)(const char*, const char*, const ByteSet&);
  std::size_t (*count)(const char*, const char*, char);
};

const std::vector<Variant>& Variants() {
  static const std::vector<Variant> variants = {
      {"SWAR", byte_scan::FindFirstOfSwar, byte_scan::CountSwar},
#if defined(__SSE2__)
      {"SSE2", byte_scan::FindFirstOfSse2, byte_scan::CountSse2},
#endif
      {"chosen", FindFirstOf, CountByte},
  };
  return variants;
}

// Every start and end inside `text`, so that each byte falls at every place
// of a block and every tail length is met.
void ExpectAllAgree(const std::string& text, const ByteSet& set, char counted) {
  const char* const base = text.data();
  for (std::size_t from = 0; from <= text.size(); ++from) {
    for (std::size_t to = from; to <= text.size(); ++to) {
      const char* const expected = byte_scan::FindFirstOfBytewise(base + from, base + to, set);
      const std::size_t expected_count = byte_scan::CountBytewise(base + from, base + to, counted);
      for (const Variant& v : Variants()) {
        ASSERT_EQ(v.find_first_of(base + from, base + to, set) - base, expected - base)
            << v.name << " find in [" << from << ", " << to << ") of " << testing::PrintToString(text);
        ASSERT_EQ(v.count(base + from, base + to, counted), expected_count)
            << v.name << " count in [" << from << ", " << to << ") of " << testing::PrintToString(text);
      }
    }
  }
}

TEST(ByteScanTest, FindsAndCountsLikeTheByteLoop) {
  const ByteSet brackets{'"', '\'', '(', ')'};
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"no member", std::string(40, 'x')},
      {"members at block edges", "(" + std::string(14, 'a') + ")'" + std::string(15, 'b') + "\"" + std::string(7, 'c') + "("},
      {"line feeds and brackets", "1.f(a)\r\n2.g(\"x\")\n\n\n" + std::string(33, '\n') + "'\n'"},
      {"bytes above 127 beside members", "\xB0(\xA1)\x80\xFF'\x81\x7B\"\xFE\xFF" + std::string(20, '\xFF')},
      {"zero bytes", std::string("a\0(b\0\0)\n", 8) + std::string(20, '\0') + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectAllAgree(c.text, brackets, '\n');
  }
}

TEST(ByteScanTest, SetsOfEverySize) {
  const std::string text = std::string(21, '.') + "/" + std::string(9, '.') + "*\n{" + std::string(17, '.') + "}";
  for (const ByteSet& set : {ByteSet{'*'}, ByteSet{'*', '/'}, ByteSet{'{', '}', '\n'}, ByteSet{'}', '{', '*', '/'}}) {
    ExpectAllAgree(text, set, '.');
  }
}

// Random texts over a small alphabet dense with members, and a few long
// runs past the lanes' 255-block limit of the SSE2 count.
TEST(ByteScanTest, RandomTextsAndLongRuns) {
  std::mt19937 random(12345);
  const std::string alphabet = std::string("\n\n()'\"ab\x80\xFF", 10);
  const ByteSet set{'(', ')', '\'', '"'};
  for (int round = 0; round < 40; ++round) {
    std::string text(static_cast<std::size_t>(random() % 70), ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    ExpectAllAgree(text, set, '\n');
  }
  for (const std::size_t size : {16u * 255u, 16u * 255u + 1u, 16u * 600u + 7u}) {
    const std::string feeds(size, '\n');
    for (const Variant& v : Variants()) {
      EXPECT_EQ(v.count(feeds.data(), feeds.data() + size, '\n'), size) << v.name;
      EXPECT_EQ(v.find_first_of(feeds.data(), feeds.data() + size, set), feeds.data() + size) << v.name;
    }
    std::string one_at_end(size, 'x');
    one_at_end.back() = ')';
    for (const Variant& v : Variants()) {
      EXPECT_EQ(v.find_first_of(one_at_end.data(), one_at_end.data() + size, set) - one_at_end.data(),
                static_cast<std::ptrdiff_t>(size - 1))
          << v.name;
    }
  }
}

TEST(ByteScanTest, FindByte) {
  const std::string text = "ab\nc\n";
  const char* const end = text.data() + text.size();
  EXPECT_EQ(FindByte(text.data(), end, '\n'), text.data() + 2);
  EXPECT_EQ(FindByte(text.data() + 3, end, '\n'), text.data() + 4);
  EXPECT_EQ(FindByte(text.data(), end, 'z'), end);
  EXPECT_EQ(FindByte(end, end, '\n'), end);
}

}  // namespace
