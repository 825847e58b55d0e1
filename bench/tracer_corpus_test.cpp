/*
 * Feeds small CSV texts to ParseTracerPairs and checks which rows become pairs and what their
 * fields hold.
 */
#include "bench/tracer_corpus.h"

#include <gtest/gtest.h>

namespace accuracy {
namespace {

TEST(TracerCorpus, PairsByTheirColumnNames) {
  // The unnamed first column puts "id" at index 1, so fixed positions would fail here; the quoted
  // line breaks must stay inside their field.
  const std::string csv =
      ",id,sourceText,targetText,sourceAbs\n"
      "0,21901,\"int main(){\nreturn 0;\",\"int main(){\nreturn 0;}\",x\n"
      "1,,\"int x;\",\"int x;\",y\n"           // no id
      "2,21902,\"int y;\",,z\n"                  // no compiling version
      "3,21903,\"f(\",\"f()\",w\n";
  const std::vector<TracerPair> pairs = ParseTracerPairs(csv, "t.csv");
  // Two of the four rows lack a needed field, and the pairs are indexed below only if exactly two
  // are left.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].broken.relative, "21901.c");
  EXPECT_EQ(pairs[0].broken.path, "t.csv:21901");
  EXPECT_EQ(pairs[0].broken.text, "int main(){\nreturn 0;");
  EXPECT_EQ(pairs[0].repaired.text, "int main(){\nreturn 0;}");
  EXPECT_EQ(pairs[0].broken.part, PartOfStudent("21901"));
  EXPECT_EQ(pairs[1].repaired.text, "f()");
}

TEST(TracerCorpus, NoPairsWithoutTheColumns) {
  // A header without the text columns and a text without a header both give an empty result.
  EXPECT_TRUE(ParseTracerPairs("id,code\n1,x\n", "t.csv").empty());
  EXPECT_TRUE(ParseTracerPairs("", "t.csv").empty());
}

}  // namespace
}  // namespace accuracy
