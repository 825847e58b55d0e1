// Opening a file and saving it without an edit gives its bytes back: the
// made cases of text/round_trip_cases.h through the document's bytes
// (text/document_bytes.h); the Windows build sends them through the source
// box's UTF-16 too (text/document_codec_test.cpp).
#include <gtest/gtest.h>

#include "engine/match_check.h"
#include "text/document_bytes.h"
#include "text/line_numbering.h"
#include "text/round_trip_cases.h"

namespace {

TEST(DocumentRoundTripTest, AFileSavedWithoutAnEditComesBack) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const NumberedDocument document = NumberDocument(c.bytes);
    EXPECT_TRUE(BytesToSave(document.numbered, document.encoding) == c.saved);
  }
}

TEST(DocumentRoundTripTest, TheReportCountsLinesByLineFeedsWhateverTheStyle) {
  for (const RoundTripCase& c : RoundTripCases()) {
    SCOPED_TRACE(c.name);
    const NumberedDocument document = NumberDocument(c.bytes);
    EXPECT_EQ(RunMatchCheck(document.numbered), RunMatchCheck(NumberLines(WithLineEnds(c.bytes, LineEnd::kLf))));
  }
}

}  // namespace
