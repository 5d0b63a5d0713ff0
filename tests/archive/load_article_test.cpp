// LoadArticle over a table of fixture resources: the number rule and every header check.
#include "archive/archive.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"
#include "platform/system/resource_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

// A resource image: five big-endian words, then the block, then the trailer.
Bytes Image(unsigned declared, unsigned compressed, unsigned expanded, const Bytes& block) {
    Bytes image;
    // The words land at offsets 0, 2, 4, 6 and 8, high byte first. Image(14, 6, 6, Block) starts
    // 00 0E 00 07 00 07 00 06 00 06 and is 10 + 6 + 4 = 20 bytes long.
    for (unsigned word : {declared, 7u, 7u, compressed, expanded}) {
        image.push_back(static_cast<BYTE>(word >> 8));
        image.push_back(static_cast<BYTE>(word & 0xFF));
    }
    // The block goes in as it is, whatever the compressed length claims, which lets a fixture
    // declare 200 bytes and hold six.
    image.insert(image.end(), block.begin(), block.end());
    image.insert(image.end(), 4, 0);
    return image;
}

// The last token expands to a zero byte, so the text has six bytes but reads as "hello" when taken
// as a C string.
const Bytes Block = {'h', 'e', 'l', 'l', 'o', 0x00}; // six single-byte tokens

struct Fixture {
    WORD id;
    Bytes image;
};

// The resource entries point into these images, so they are built once, never changed, and outlive
// every test.
const std::vector<Fixture>& Fixtures() {
    static const std::vector<Fixture> fixtures = {
        {1001, Image(14, 6, 6, Block)},
        {1002, {}},                                   // size 0
        {1003, Image(4, 6, 6, Block)},                // DeclaredLength below 5
        {1004, Image(5, 6, 6, Block)},                // 5 is enough
        {1005, Image(14, 0, 6, Block)},               // no compressed bytes
        {1006, Image(14, 6, 0, Block)},               // expands to nothing
        {1007, Image(14, 6, 7, Block)},               // one byte short
        {1008, {0x00, 0x0E, 0x00, 0x07, 0x00, 0x07}}, // header cut short
        {1009, Image(14, 200, 6, Block)},             // block past the end
        {32767, Image(14, 6, 6, Block)},              // the index's id
    };
    return fixtures;
}

// Number 7 fails while expanding, and that failure shows a message box; this answers it without a
// user.
int AnswerOk(const MessageBoxRecord&) {
    return IDOK;
}

class LoadArticleTest : public testing::Test {
  protected:
    void SetUp() override {
        for (const Fixture& fixture : Fixtures()) {
            entries_.push_back({RcDataResourceType, fixture.id,
                                fixture.image.empty() ? nullptr : fixture.image.data(),
                                static_cast<DWORD>(fixture.image.size())});
        }
        // A resource of another kind with an article's id is not an article.
        entries_.push_back({RcDataResourceType + 1, 1010, Block.data(), 6});
        // Taken only after the last push_back, because a growing vector moves its entries and
        // would leave the table pointing at the old ones.
        table_ = {entries_.data(), entries_.size()};
        SetResourceTableForTesting(&table_);
        SetMessageBoxTestHook(AnswerOk);
    }
    void TearDown() override {
        // The table is a member of the fixture, so it must be unhooked before the fixture is
        // destroyed.
        SetResourceTableForTesting(nullptr);
        SetMessageBoxTestHook(nullptr);
    }

    // Storage behind table_, which holds only a pointer and a count.
    std::vector<ResourceEntry> entries_;
    ResourceTable table_{};
};

// No code at all: LoadArticle stores 1 to 5.
constexpr auto Untouched = static_cast<ArchiveError>(0);

TEST_F(LoadArticleTest, NumbersBelowOneGiveNothingAndStoreNoCode) {
    for (int number : {0, -1, -1000}) {
        ArchiveError error = Untouched;
        EXPECT_EQ(LoadArticle(number, &error), nullptr) << number;
        EXPECT_EQ(error, Untouched) << number;
    }
}

TEST_F(LoadArticleTest, LoadsArticleAndIndexByResourceId) {
    // These read resources 1001, 1004 and 32767. Number 4 has the smallest declared length that is
    // accepted, 5, although its block holds six bytes.
    for (int number : {1, 4, IndexArticleNumber}) {
        ArchiveError error = Untouched;
        BYTE* text = LoadArticle(number, &error);
        ASSERT_NE(text, nullptr) << number;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(text)), "hello") << number;
        // Index 5 is the zero byte that was in the block; index 6 is the terminator added after
        // the six expanded bytes.
        EXPECT_EQ(text[6], 0);
        EXPECT_EQ(error, Untouched);
        FreeMemory(text);
    }
}

TEST_F(LoadArticleTest, FailuresGiveTheirCodes) {
    // Number n reads resource 1000 + n. 61 has no resource, and 10 exists only under another type,
    // so both are not found. 2 is found but empty. 3, 5, 8 and 9 fail on the declared length, the
    // compressed length or the real size; 6 expands to nothing; 7 gets through the header and
    // fails only when six tokens cannot fill seven bytes.
    const struct {
        int number;
        ArchiveError code;
    } cases[] = {
        {61, ArchiveNotFound},   {10, ArchiveNotFound}, {2, ArchiveNoData},
        {3, ArchiveBadHeader},   {5, ArchiveBadHeader}, {6, ArchiveBadBlock},
        {7, ArchiveBufferError}, {8, ArchiveBadHeader}, {9, ArchiveBadHeader},
    };
    for (const auto& c : cases) {
        ArchiveError error = Untouched;
        EXPECT_EQ(LoadArticle(c.number, &error), nullptr) << c.number;
        EXPECT_EQ(error, c.code) << c.number;
        EXPECT_EQ(LoadArticle(c.number), nullptr) << "the code is optional";
    }
}

TEST_F(LoadArticleTest, IdsWrapAtSixteenBits) {
    // 1000 + 64537 is 65537, which wraps to resource 1.
    EXPECT_EQ(ArticleResourceId(64537), 1);
    EXPECT_EQ(ArticleResourceId(IndexArticleNumber), 32767);
    ArchiveError error = Untouched;
    // The low sixteen bits of 2147483647 are 65535, and adding 1000 wraps to 999, an id that no
    // fixture has.
    EXPECT_EQ(LoadArticle(2147483647, &error), nullptr);
    EXPECT_EQ(error, ArchiveNotFound);
}

TEST_F(LoadArticleTest, NoMemoryIsNoData) {
    FailAllocationsAfter(0);
    ArchiveError error = Untouched;
    EXPECT_EQ(LoadArticle(1, &error), nullptr);
    // This fixture's TearDown does not lift the limit, so it is done here; the check before it is
    // an EXPECT, which lets the test get this far even when it fails.
    AllowAllAllocations();
    EXPECT_EQ(error, ArchiveNoData);
}

} // namespace
