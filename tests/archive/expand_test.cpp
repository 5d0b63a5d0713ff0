// The token stream, token by token, and the buffer ExpandBlock hands out.
#include "archive/archive.h"
#include "archive/token_stream.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// The view ends at the first zero byte of a literal, so cases that need a zero byte in the stream
// spell it in braces instead.
Bytes B(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Lets one case mix raw token bytes, text and back-references in stream order.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A back-reference token: distance 1 to 2047, length 3 to 10.
Bytes Ref(unsigned distance, unsigned length) {
    // The top bit marks the token, the distance sits above the low three bits, and the length is
    // stored less 3. Ref(3, 3) gives 0x8018, so the bytes 0x80 0x18; Ref(1, 10) gives 0x800F;
    // Ref(2047, 3) gives 0xBFF8. A distance of 2048 would set bit 14 and make the first byte 0xC0,
    // outside the range 0x80 to 0xBF that these references start with.
    const unsigned v = 0x8000 | distance << 3 | (length - 3);
    return {static_cast<BYTE>(v >> 8), static_cast<BYTE>(v & 0xFF)};
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores.
struct TokenCase {
    const char* name;
    Bytes in;
    // The length asked of the expander. It may be shorter than what the tokens would give, which
    // is how the cut-off cases are made.
    std::size_t outLength;
    TokenStreamResult result;
    std::string out; // the bytes written, when the result is TokenStreamComplete
};

class TokenStreamTest : public testing::TestWithParam<TokenCase> {};

TEST_P(TokenStreamTest, ExpandsAsTheTokenTableSays) {
    const TokenCase& c = GetParam();
    // The filler 0xEE occurs in no expected output, so a byte that the expander counts but does
    // not write shows up in the comparison.
    std::string out(c.outLength, '\xEE');
    EXPECT_EQ(ExpandTokenStream(c.in.data(), c.in.size(), reinterpret_cast<BYTE*>(out.data()),
                                out.size()),
              c.result);
    // After a failure only the result code is checked; what was written before the bad token is
    // left open.
    if (c.result == TokenStreamComplete) {
        EXPECT_EQ(out, c.out);
    }
}

// One literal a and the ten copies made by Ref(1, 10).
const std::string A11(11, 'a');

// A reference copies byte by byte and may read what it has just written: "ab" then Ref(2, 7) gives
// 2 + 7 = 9 bytes, "ababababa". For distance 2047 the x and 2046 dots fill exactly 2047 bytes, so
// the copy starts at the x and gives "x..". Bytes from 0xC0 up stand for a space and the byte less
// 0x80: 0xE7 gives a space and 0x67, g. A full output ends the work even in the middle of a token,
// while input that ends first is an error.
INSTANTIATE_TEST_SUITE_P(
    Tokens, TokenStreamTest,
    testing::Values(
        TokenCase{"LiteralRunsOfOneToEight", Join({{0x01, 0xFF}, {0x08}, B("12345678")}), 9,
                  TokenStreamComplete,
                  "\xFF"
                  "12345678"},
        TokenCase{"RunCopiesControlBytes",
                  {0x03, 0x00, 0x80, 0x05},
                  3,
                  TokenStreamComplete,
                  std::string("\0\x80\x05", 3)},
        TokenCase{"SingleBytesStandForThemselves",
                  {0x00, 0x09, 0x41, 0x7F},
                  4,
                  TokenStreamComplete,
                  std::string("\0\x09\x41\x7F", 4)},
        TokenCase{"C1IsSpaceThenA", {0xC1}, 2, TokenStreamComplete, " A"},
        TokenCase{"E7IsSpaceThenG", {0xE7}, 2, TokenStreamComplete, " g"},
        TokenCase{"FFIsSpaceThen7F", {0xFF}, 2, TokenStreamComplete, " \x7F"},
        TokenCase{"BackReferenceCopiesEarlierOutput", Join({B("abc"), Ref(3, 3)}), 6,
                  TokenStreamComplete, "abcabc"},
        TokenCase{"LengthTenAtDistanceOneRepeatsTheLastByte", Join({B("a"), Ref(1, 10)}), 11,
                  TokenStreamComplete, A11},
        TokenCase{"LongerThanDistanceRepeatsThePattern", Join({B("ab"), Ref(2, 7)}), 9,
                  TokenStreamComplete, "ababababa"},
        TokenCase{"DistanceOf2047", Join({{0x01, 'x'}, Bytes(2046, '.'), Ref(2047, 3)}), 2050,
                  TokenStreamComplete, "x" + std::string(2046, '.') + "x.."},
        TokenCase{"RunIsCutAtTheEndOfTheBuffer", Join({{0x05}, B("abcde")}), 3, TokenStreamComplete,
                  "abc"},
        TokenCase{"BackReferenceIsCutAtTheEnd", Join({B("a"), Ref(1, 10)}), 4, TokenStreamComplete,
                  "aaaa"},
        TokenCase{"SpacePairKeepsOnlyTheSpaceAtTheEnd", {'x', 0xC1}, 2, TokenStreamComplete, "x "},
        TokenCase{"OutputPastTheLengthIsCut", B("abcdef"), 4, TokenStreamComplete, "abcd"},
        TokenCase{"LeftoverInputIsIgnored", Join({B("ab"), {0x80}}), 2, TokenStreamComplete, "ab"},
        TokenCase{"StreamOneByteShort", B("abc"), 4, TokenStreamInputExhausted, ""},
        TokenCase{"EmptyStream", {}, 1, TokenStreamInputExhausted, ""},
        TokenCase{"ReferenceBeforeTheStart", Join({B("ab"), Ref(3, 3)}), 5,
                  TokenStreamReferenceOutside, ""},
        TokenCase{"ReferenceAsFirstToken", Ref(1, 3), 3, TokenStreamReferenceOutside, ""},
        TokenCase{"DistanceZero", Join({B("ab"), {0x80, 0x00}}), 5, TokenStreamReferenceOutside,
                  ""},
        TokenCase{"RunPastTheInput", {0x05, 'a', 'b'}, 5, TokenStreamTruncatedToken, ""},
        TokenCase{"ReferenceMissingItsSecondByte", {'a', 0x80}, 4, TokenStreamTruncatedToken, ""}),
    [](const testing::TestParamInfo<TokenCase>& test) { return std::string(test.param.name); });

// Shared by RecordBox and the tests; SetUp empties it so that no test counts another's boxes.
std::vector<MessageBoxRecord> shownBoxes;

// Answers IDOK in the user's place, so a test can go on and look at the record afterwards.
int RecordBox(const MessageBoxRecord& box) {
    shownBoxes.push_back(box);
    return IDOK;
}

class ExpandBlockTest : public testing::Test {
  protected:
    void SetUp() override {
        shownBoxes.clear();
        SetMessageBoxTestHook(RecordBox);
    }
    // The hook and the allocation limit outlive a single test, so both are put back here, which
    // also happens when an ASSERT has left the test early.
    void TearDown() override {
        SetMessageBoxTestHook(nullptr);
        AllowAllAllocations();
    }
};

TEST_F(ExpandBlockTest, BufferHoldsTheBytesAndATerminator) {
    // 0xF7 is 0x77, w, with the top bit set, and expands to a space and w. Six bytes of input thus
    // become the seven asked for.
    const Bytes in = Join({B("hello"), {0xF7}});
    // Starts with a real code that this call has no cause to give, so a store of another code on
    // success would be seen.
    ArchiveError error = ArchiveNotFound;
    BYTE* text = ExpandBlock(in.data(), static_cast<WORD>(in.size()), 7, &error);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "hello w");
    // Index 7 is one past the expanded text: the buffer is one byte longer than the length asked
    // for.
    EXPECT_EQ(text[7], 0);
    EXPECT_EQ(error, ArchiveNotFound) << "success stores no code";
    EXPECT_TRUE(shownBoxes.empty());
    FreeMemory(text);
}

// Both buffers are still held when the pointers are compared, so different addresses mean separate
// memory. Each is then freed by its caller.
TEST_F(ExpandBlockTest, EveryCallMakesANewBuffer) {
    const Bytes in = B("abc");
    BYTE* first = ExpandBlock(in.data(), 3, 3);
    BYTE* second = ExpandBlock(in.data(), 3, 3);
    EXPECT_NE(first, second);
    FreeMemory(first);
    FreeMemory(second);
}

TEST_F(ExpandBlockTest, BrokenStreamsShowTheBoxAndFail) {
    const Bytes shortStream = B("abc");
    const Bytes badReference = Ref(1, 3);
    // The two streams break in different ways: three literals cannot fill four bytes, and a
    // reference of distance 1 has no earlier output to copy. ExpandBlock gives both the same code
    // and the same box.
    for (const Bytes* in : {&shortStream, &badReference}) {
        // Emptied on each pass so that the count of one below holds for each stream by itself.
        shownBoxes.clear();
        ArchiveError error{};
        EXPECT_EQ(ExpandBlock(in->data(), static_cast<WORD>(in->size()), 4, &error), nullptr);
        EXPECT_EQ(error, ArchiveBufferError);
        // Must stop the test when no box was recorded, since the next lines read the first record.
        ASSERT_EQ(shownBoxes.size(), 1u);
        EXPECT_EQ(std::u16string(shownBoxes[0].text), u"UnCompress() buffer error!");
        EXPECT_EQ(std::u16string(shownBoxes[0].caption), u"Error");
        EXPECT_EQ(shownBoxes[0].owner, nullptr);
        EXPECT_EQ(shownBoxes[0].type, MB_OK);
    }
}

TEST_F(ExpandBlockTest, NoMemoryIsNoDataWithoutABox) {
    const Bytes in = B("abc");
    // Lets no allocation through, so the output buffer cannot be had. TearDown lifts the limit.
    FailAllocationsAfter(0);
    ArchiveError error{};
    EXPECT_EQ(ExpandBlock(in.data(), 3, 3, &error), nullptr);
    EXPECT_EQ(error, ArchiveNoData);
    EXPECT_TRUE(shownBoxes.empty());
}

} // namespace
