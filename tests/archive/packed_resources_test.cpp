// The resources packed into the program: every one is laid out as the archive reads it and
// expands whole, and the index holds exactly the stored records.
#include "archive/archive.h"
#include "archive/index_records.h"
#include "archive/markup.h"
#include "platform/system/allocation.h"
#include "platform/system/resource_table.h"
#include "tests/support/index_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads a big-endian word, so 0x03 0xB0 gives 944. The caller must know that two bytes are there.
WORD WordAt(const BYTE* bytes) {
    return static_cast<WORD>(bytes[0] << 8 | bytes[1]);
}

TEST(PackedResources, EveryResourceHasAValidHeaderAndExpandsWhole) {
    // With an empty table the loop below would check nothing and the test would pass.
    ASSERT_GT(ProgramResources.count, 0u);
    for (std::size_t i = 0; i < ProgramResources.count; ++i) {
        const ResourceEntry& entry = ProgramResources.entries[i];
        // Names the resource in every failure reported from this pass of the loop.
        SCOPED_TRACE("resource " + std::to_string(entry.id));
        EXPECT_EQ(entry.type, RcDataResourceType);
        // The index shares the table and the header layout with the articles but differs in its
        // two code words and in its text, so several checks below branch on this.
        const bool isIndex = entry.id == ArticleResourceId(IndexArticleNumber);
        ASSERT_TRUE(isIndex || (entry.id >= 1001 && entry.id <= 1060));

        // The header is five words: the declared length at 0, two code words at 2 and 4, the
        // compressed length at 6 and the expanded length at 8. The block starts at 10.
        const WORD compressedLength = WordAt(entry.data + 6);
        const WORD expandedLength = WordAt(entry.data + 8);
        // The declared length counts the four words after itself and the block, but not the
        // trailer. A block of 100 bytes gives a declared length of 108 and a resource of 10 + 100
        // + 4 = 114 bytes.
        EXPECT_EQ(WordAt(entry.data), compressedLength + 8);
        EXPECT_EQ(entry.size, 10u + compressedLength + 4u);
        // An article carries the same value in both code words, whatever it is; the index has 1 in
        // the first and 255 in the second.
        EXPECT_EQ(WordAt(entry.data + 2), isIndex ? 1 : WordAt(entry.data + 4)) << "code A";
        if (isIndex) {
            EXPECT_EQ(WordAt(entry.data + 4), 255);
        }
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(entry.data[entry.size - 4 + t], 0) << "trailer";
        }

        ArchiveError error{};
        // Takes the base off the id to get back the number that LoadArticle expects, so the
        // resource is found again by the path the program uses.
        BYTE* text = LoadArticle(entry.id - ArticleResourceBase, &error);
        ASSERT_NE(text, nullptr) << error;
        // The terminator lies just past the expanded length given in the header, outside the text
        // itself.
        EXPECT_EQ(text[expandedLength], 0);
        if (!isIndex) {
            // Records, the end record and three more zeros, as the stored articles end.
            EXPECT_FALSE(IsRefusedArticle(text));
            // After the loop this is the offset just past the last record, where the end record
            // begins. Without any record it stays 0, and then only a text of four bytes would
            // pass.
            std::size_t end = 0;
            for (const ParagraphRecord& record : ArticleRecords(text)) {
                end = NextRecordOffset(record);
            }
            EXPECT_EQ(end + 4, expandedLength);
        }
        FreeMemory(text);
    }
}

TEST(PackedResources, ArticlesBeyondTheCollectionAreNotFound) {
    ArchiveError error{};
    // The articles are numbered 1 to 60, so 61 is the first number past them.
    EXPECT_EQ(LoadArticle(61, &error), nullptr);
    EXPECT_EQ(error, ArchiveNotFound);
}

TEST(PackedResources, IndexHoldsTheSixGroupsAndSixtyEntries) {
    BYTE* index = LoadArticle(IndexArticleNumber);
    ASSERT_NE(index, nullptr);
    // LoadArticle hands out the text without its length, so the length is read from the resource's
    // own header. The ASSERT above has already shown that the resource can be found.
    const BYTE* header = FindResourceW(nullptr, MAKEINTRESOURCEW(32767), RT_RCDATA)->data;
    EXPECT_EQ(WordAt(header + 8), 944);
    // The text is bytes 0 to 943, so index 944 is the terminator and the five before it belong to
    // the text.
    for (int i = 939; i <= 944; ++i) {
        EXPECT_EQ(index[i], 0) << "end record and terminator";
    }

    const struct {
        const char* text;
        WORD id;
        int entries;
    } groups[] = {{"Beraishis - Genesis", 0xBFFE, 12},  {"Shmos - Exodus", 0xBFF1, 12},
                  {"Vayikra - Leviticus", 0xBFE4, 13},  {"Bamidbar - Numbers", 0xBFD6, 10},
                  {"Devarim - Deutronomy", 0xBFCB, 12}, {"Holiday", 0xBFBE, 1}};
    // In article order, so article n has the text at n - 1. Spellings are compared exactly as
    // stored, and joined portions have articles of their own, such as number 24.
    const char* entryTexts[] = {"Beraishis",
                                "Noach",
                                "Lech-Lecha",
                                "Vayeira",
                                "Chayeh Sarah",
                                "Toldos",
                                "Vayeitzei",
                                "Vayishlach",
                                "Vayeishev",
                                "Miketz",
                                "Vayigash",
                                "Vayechi",
                                "Shmos",
                                "Va'eira",
                                "Bo",
                                "Bshalach",
                                "Yisro",
                                "Mishpatim",
                                "Trumah",
                                "Tetzaveh",
                                "Ki-Tisa",
                                "Vayakhel",
                                "Pekudei",
                                "Vayakhel-Pekudai",
                                "Vayikra",
                                "Tzav",
                                "Shmini",
                                "Tazria",
                                "Metzora",
                                "Tazria-Metzorah",
                                "Acharei-Mos",
                                "Kedoshim",
                                "Acharei Mos - Kedoshim",
                                "Emor",
                                "Behar",
                                "Bechukosai",
                                "Bahar-B'chukosi",
                                "Bamidbar",
                                "Nasso",
                                "Behaalosecha",
                                "Shelach",
                                "Korach",
                                "Chukas",
                                "Balak",
                                "Chukas - Balak",
                                "Pinchas",
                                "Matos-Masai",
                                "Devarim",
                                "Va'eschanan",
                                "Ekev",
                                "Re-ei",
                                "Shoftim",
                                "Ki-Seitzei",
                                "Ki-Savo",
                                "Nitzavim",
                                "Vayelech",
                                "Nitzavim-Vayelech",
                                "Ha-azinu",
                                "V'zos Habrucho",
                                "Shabbos Chol Hamoed"};

    const std::vector<IndexEntry> lines = ReadIndexEntries(index);
    // Six headings and sixty entries. It has to stop the test on a mismatch, because the loops
    // below index the lines without looking at the size.
    ASSERT_EQ(lines.size(), 66u);
    std::size_t at = 0;
    WORD article = 1;
    for (const auto& group : groups) {
        EXPECT_EQ(lines[at].id, group.id);
        EXPECT_EQ(lines[at].style, 0x8C);
        EXPECT_EQ(lines[at].level, 1);
        EXPECT_EQ(lines[at].text, group.text);
        ++at;
        for (int e = 0; e < group.entries; ++e, ++at, ++article) {
            EXPECT_EQ(lines[at].id, 0x4000 + article);
            EXPECT_EQ(lines[at].style, 0x01);
            EXPECT_EQ(lines[at].level, 2);
            EXPECT_EQ(lines[at].text, entryTexts[article - 1]);
        }
    }
    FreeMemory(index);
}

} // namespace
