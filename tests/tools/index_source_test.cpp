// The index source: one record a line, laid out as the index records are stored.
#include "tools/index_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The expected bytes are built by hand, so a change in record layout shows up here even if writer
// and reader change together.
TEST(IndexSource, RecordsAreIdLowByteFirstThenStyleLevelTextAndTheEndRecord) {
    Bytes bytes;
    SourceError error;
    ASSERT_TRUE(CompileIndex("# groups\nBFFE 8C 01 Beraishis - Genesis\n\n4001 01 02 Beraishis",
                             &bytes, &error))
        << error.message;
    // BFFE is stored as FE then BF; style 8C and level 01 follow as one byte each.
    const std::string header = "\xFE\xBF\x8C\x01"
                               "Beraishis - Genesis";
    // The literal is split because a hex escape takes every hex digit after it: joined up, \x02
    // would swallow the B and e of the text.
    const std::string entry = "\x01\x40\x01\x02"
                              "Beraishis";
    Bytes expected(header.begin(), header.end());
    expected.push_back(0);
    expected.insert(expected.end(), entry.begin(), entry.end());
    expected.push_back(0);
    // The end record is five zeros: a two-byte id, a style, a level and the terminator of an empty
    // text.
    expected.insert(expected.end(), 5, 0);
    EXPECT_EQ(bytes, expected);
}

TEST(IndexSource, RefusesMalformedRecords) {
    const struct {
        const char* source;
        int line;
        const char* message;
    } cases[] = {
        {"BFFE 8C 01\n", 1, "IDID SS LL text"},
        {"BFFE 8C 1 Genesis\n", 1, "IDID SS LL text"},
        {"# ok\nBFFG 8C 01 Genesis\n", 2, "IDID SS LL text"},
        {"BFFE 00 01 Genesis\n", 1, "style 00"},
        {"BFFE 8C 01  Genesis\n", 1, "leading space"},
        {"BFFE 8C 01 Genesis \n", 1, "trailing space"},
        {"BFFE 8C 01 Gen\xE9sis\n", 1, "not printable ASCII"},
        {"# empty\n", 0, "no records"},
    };
    for (const auto& c : cases) {
        Bytes bytes;
        SourceError error;
        EXPECT_FALSE(CompileIndex(c.source, &bytes, &error)) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    }
}

} // namespace
