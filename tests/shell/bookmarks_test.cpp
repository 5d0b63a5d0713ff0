// Bookmarks: the Bookmark command and its question, the check mark, the stored bytes, stored
// values that are cut short, and the "Bookmarks" group of the index dialog.
#include "archive/archive.h"
#include "archive/index_records.h"
#include "main_window_fixture.h"
#include "platform/bars/menu.h"
#include "platform/system/allocation.h"
#include "shell/commands.h"
#include "state/settings_store.h"
#include "tests/support/index_entries.h"

namespace {

using Bookmarks = MainWindowTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

// ReadSettingBytes hands over a block that must be freed here. When it gives null, the range runs
// from null to null, so the result is empty whatever size holds.
std::vector<BYTE> StoredBookmarks() {
    DWORD size = 0;
    BYTE* bytes = ReadSettingBytes(u"Bookmarks", &size);
    std::vector<BYTE> stored(bytes, bytes + (bytes ? size : 0));
    FreeMemory(bytes);
    return stored;
}

// Copies the list, so the result stays valid after FreeBookmarks. A null list with a count of 0
// gives an empty vector.
std::vector<WORD> List() {
    return std::vector<WORD>(AppSettings.Bookmarks,
                             AppSettings.Bookmarks + AppSettings.BookmarkCount);
}

// The 0 looks the item up by command identifier, not by position. The whole state is compared, so
// an item that is also grayed would not count as checked.
bool Checked(HWND window) {
    return GetMenuState(GetMenu(window), CommandBookmark, 0) == MFS_CHECKED;
}

// An index entry carries its article number combined with a flag: article 12 is looked for as 12 |
// 0x4000, which is 0x400C. An article without an entry gives an empty text, so a caller that
// relies on the text must check for that.
std::string EntryText(const std::vector<IndexEntry>& index, WORD article) {
    for (const IndexEntry& entry : index) {
        if (entry.id == (article | IndexArticleEntry)) {
            return entry.text;
        }
    }
    return {};
}

// The command acts on AppSettings.Lesson, which is set directly here without showing the article.
// It is a toggle: naming an article twice marks it and then removes the mark, which may raise the
// question.
void MarkInTurn(HWND window, std::initializer_list<WORD> articles) {
    for (WORD article : articles) {
        AppSettings.Lesson = article;
        SendMessageW(window, WM_COMMAND, CommandBookmark, 0);
    }
}

TEST_F(Bookmarks, MarkedInOrderStoredInOrderAndGroupedInOrder) {
    OpenMainWindow();
    MarkInTurn(window, {12, 3, 40});
    EXPECT_TRUE(Checked(window));
    EXPECT_THAT(List(), ElementsAre(12, 3, 40));
    SaveBookmarks();
    // Each article is a 16-bit unit, low byte first: 12 is 0C 00, 3 is 03 00 and 40 is 28 00. A 0
    // unit ends the value, which makes 8 bytes for 3 bookmarks.
    EXPECT_THAT(StoredBookmarks(), ElementsAre(0x0C, 0x00, 0x03, 0x00, 0x28, 0x00, 0x00, 0x00));

    const std::vector<IndexEntry> index = ReadIndexEntries(LoadArticle(IndexArticleNumber));
    BYTE* stored = LoadArticle(IndexArticleNumber);
    // From here on only the returned block is freed. With no group to add, that is the same
    // pointer as the one passed in.
    BYTE* listed = BuildIndexText(stored);
    // The group stands ahead of the index's own records: a heading, then one record for each
    // bookmark with the text of its index entry. The order is that of marking (12, 3, 40), not
    // that of the article numbers.
    std::vector<IndexEntry> expected = {{0x8877, 0xC1, 1, "Bookmarks"},
                                        {12 | 0x4000, 0x81, 2, EntryText(index, 12)},
                                        {3 | 0x4000, 0x81, 2, EntryText(index, 3)},
                                        {40 | 0x4000, 0x81, 2, EntryText(index, 40)}};
    expected.insert(expected.end(), index.begin(), index.end());
    // EntryText gives an empty text for an unknown article, so this makes sure the expected record
    // for 40 was built from a real entry.
    EXPECT_FALSE(EntryText(index, 40).empty());
    EXPECT_EQ(ReadIndexEntries(listed), expected);
    FreeMemory(listed);
}

TEST_F(Bookmarks, TheCheckFollowsTheArticle) {
    OpenMainWindow();
    MarkInTurn(window, {12});
    EXPECT_TRUE(Checked(window));
    // Only article 12 is marked, so leaving it must clear the check and coming back must set it
    // again.
    SendMessageW(window, WM_COMMAND, CommandNextArticle, 0);
    EXPECT_FALSE(Checked(window));
    SendMessageW(window, WM_COMMAND, CommandPreviousArticle, 0);
    EXPECT_TRUE(Checked(window));
}

TEST_F(Bookmarks, RemovalAsksAndCancelStopsTheQuestionForTheRun) {
    OpenMainWindow();
    MarkInTurn(window, {12});
    ASSERT_TRUE(boxes.empty()) << "marking does not ask";

    answer = IDNO;
    // Article 12 is already marked, so this second command is a removal and raises the first
    // question.
    MarkInTurn(window, {12});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(std::u16string(boxes[0].text), u"Remove Bookmark?\n\nCancel - Don't ask again");
    EXPECT_EQ(std::u16string(boxes[0].caption), u"Bookmark");
    EXPECT_EQ(boxes[0].type, MB_YESNOCANCEL);
    EXPECT_EQ(boxes[0].owner, window);
    EXPECT_TRUE(IsBookmarked()) << "No keeps the mark";

    answer = IDYES;
    MarkInTurn(window, {12});
    EXPECT_FALSE(IsBookmarked());
    EXPECT_FALSE(Checked(window));

    answer = IDCANCEL;
    // The first 12 marks the article again without asking; the second removes it and raises the
    // third question, answered with Cancel.
    MarkInTurn(window, {12, 12});
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(IsBookmarked()) << "Cancel removes";

    // The answer is still Cancel, but the count of boxes stays at 3: the article is marked and
    // removed again with no question.
    MarkInTurn(window, {12, 12});
    EXPECT_EQ(boxes.size(), 3u) << "and is not asked again";
    EXPECT_FALSE(IsBookmarked());
    EXPECT_EQ(AppSettings.BookmarkCount, 0);
}

TEST_F(Bookmarks, RemovingTheLastLeavesNoGroupAndTwoZeroBytes) {
    OpenMainWindow();
    MarkInTurn(window, {12});
    answer = IDYES;
    MarkInTurn(window, {12});
    SaveBookmarks();
    EXPECT_THAT(StoredBookmarks(), ElementsAre(0, 0));
    BYTE* stored = LoadArticle(IndexArticleNumber);
    // With no bookmarks the same pointer comes back, not a copy, so the block is freed once,
    // through stored.
    EXPECT_EQ(BuildIndexText(stored), stored);
    FreeMemory(stored);
}

TEST_F(Bookmarks, FirstRunHasNoneAndStoresTwoZeroBytes) {
    LoadBookmarks();
    EXPECT_EQ(AppSettings.Bookmarks, nullptr);
    for (WORD article : {WORD{1}, WORD{12}, WORD{60}}) {
        AppSettings.Lesson = article;
        EXPECT_EQ(IsBookmarked(), 0);
    }
    BYTE* stored = LoadArticle(IndexArticleNumber);
    EXPECT_EQ(BuildIndexText(stored), stored);
    FreeMemory(stored);
    SaveBookmarks();
    EXPECT_THAT(StoredBookmarks(), ElementsAre(0, 0));
}

// Only article numbers are read, each once, in stored order; the list always ends in a 0 unit and
// is stored back as read.
TEST_F(Bookmarks, StoredValuesKeepTheFirstOfEachArticle) {
    // An odd last byte is dropped: 0C 00 03 gives only 12. A 0 unit in the middle is skipped and
    // does not end the list, so 40 is still read after it. 01 01 is 257 and 3D 00 is 61, neither
    // of them an article, while 60 and 1 are kept.
    const struct {
        std::vector<BYTE> stored;
        std::vector<WORD> list;
    } cases[] = {
        {{0x0C}, {}},
        {{0x00, 0x00}, {}},
        {{0x0C, 0x00, 0x03}, {12}},
        {{0x0C, 0x00, 0x03, 0x00}, {12, 3}},
        {{0x0C, 0x00, 0x03, 0x00, 0x00, 0x00}, {12, 3}},
        {{0x0C, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00}, {12, 40}},
        {{0x01, 0x01, 0x3D, 0x00, 0x3C, 0x00, 0x01, 0x00, 0x00, 0x00}, {60, 1}},
        {{0x03, 0x00, 0x0C, 0x00, 0x03, 0x00, 0x0C, 0x00, 0x00, 0x00}, {3, 12}},
    };
    for (const auto& c : cases) {
        WriteSettingBlob(u"Bookmarks", c.stored.data(), static_cast<DWORD>(c.stored.size()));
        LoadBookmarks();
        EXPECT_THAT(List(), ElementsAreArray(c.list)) << c.stored.size() << " bytes";
        // The pointer may be null when nothing was read, so the ending 0 is looked for only when
        // there is a list.
        if (AppSettings.Bookmarks) {
            EXPECT_EQ(AppSettings.Bookmarks[AppSettings.BookmarkCount], 0) << "terminated";
        }
        SaveBookmarks();
        // The expected bytes are built from the list, not from the input, so dropped units must
        // not come back: 3, 12, 3, 12, 0 is saved as 03 00 0C 00 00 00.
        std::vector<BYTE> saved;
        for (WORD unit : c.list) {
            saved.insert(saved.end(),
                         {static_cast<BYTE>(unit & 0xFF), static_cast<BYTE>(unit >> 8)});
        }
        saved.insert(saved.end(), {0, 0});
        EXPECT_EQ(StoredBookmarks(), saved);
        FreeBookmarks();
    }
}

// Long stored values, repeats and numbers of no article among them, give a list of each article
// at most once and an index text in which every record is found.
TEST_F(Bookmarks, ALongStoredValueListsEachArticleOnce) {
    // With the ending 0, 65534 units make 65535, the largest 16-bit count; 200000 goes well past
    // it.
    for (std::size_t units : {5000u, 65534u, 200000u}) {
        std::vector<BYTE> stored;
        for (std::size_t i = 0; i < units; ++i) {
            // 7919 leaves 9 when divided by 70, and 9 and 70 share no factor, so any 70 units in a
            // row hold each value from 0 to 69 once. Both the articles 1 to 60 and the numbers 0
            // and 61 to 69 therefore turn up, again and again.
            const WORD unit = static_cast<WORD>(i * 7919 % 70);
            stored.insert(stored.end(), {static_cast<BYTE>(unit & 0xFF), 0});
        }
        stored.insert(stored.end(), {0, 0});
        WriteSettingBlob(u"Bookmarks", stored.data(), static_cast<DWORD>(stored.size()));
        LoadBookmarks();
        std::vector<WORD> expected;
        // This ends within the first 70 steps, as they cover all 60 articles. The list begins 9,
        // 18, 27, 36, 45, 54, then 63 is passed over and 2 follows.
        for (std::size_t i = 0; expected.size() < 60; ++i) {
            const WORD unit = static_cast<WORD>(i * 7919 % 70);
            if (unit >= 1 && unit <= 60 &&
                std::find(expected.begin(), expected.end(), unit) == expected.end()) {
                expected.push_back(unit);
            }
        }
        EXPECT_THAT(List(), ElementsAreArray(expected)) << units << " units";

        BYTE* storedIndex = LoadArticle(IndexArticleNumber);
        const std::size_t indexRecords = ReadIndexEntries(storedIndex).size();
        BYTE* listed = BuildIndexText(LoadArticle(IndexArticleNumber));
        // One heading, 60 bookmarks and the index's own records.
        EXPECT_EQ(ReadIndexEntries(listed).size(), 1 + 60 + indexRecords) << units << " units";
        FreeMemory(listed);
        FreeMemory(storedIndex);
        FreeBookmarks();
    }
}

TEST_F(Bookmarks, WithoutMemoryTheArticleStaysUnmarked) {
    AppSettings.Lesson = 12;
    // With 0 the very next allocation fails. Allocations are allowed again before the checks, so
    // only AddBookmark runs without memory.
    FailAllocationsAfter(0);
    AddBookmark();
    AllowAllAllocations();
    EXPECT_EQ(IsBookmarked(), 0);
    EXPECT_EQ(AppSettings.BookmarkCount, 0);
}

TEST_F(Bookmarks, WithoutMemoryForTheGroupTheIndexIsListedAlone) {
    AppSettings.Lesson = 12;
    AddBookmark();
    BYTE* stored = LoadArticle(IndexArticleNumber);
    // The bookmark and the index are already in memory, so only the building of the group fails,
    // and the index block itself comes back.
    FailAllocationsAfter(0);
    EXPECT_EQ(BuildIndexText(stored), stored);
    AllowAllAllocations();
    FreeMemory(stored);
    FreeBookmarks();
}

TEST_F(Bookmarks, ABookmarkWithoutAnIndexEntryIsKeptButNotListed) {
    for (WORD article : {WORD{12}, WORD{70}}) {
        AppSettings.Lesson = article;
        AddBookmark();
    }
    BYTE* stored = LoadArticle(IndexArticleNumber);
    BYTE* group = MakeBookmarksGroup(stored);
    const std::vector<IndexEntry> records = ReadIndexEntries(group);
    // The heading and article 12; article 70 has no index entry and adds no record.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].id, 12 | 0x4000);
    // Given null instead of a buffer, the function still returns the size of the group. A record
    // takes 5 bytes more than its text: 14 is the 9 characters of "Bookmarks" plus 5.
    EXPECT_EQ(BuildBookmarksGroup(stored, nullptr), 14 + records[1].text.size() + 5);
    SaveBookmarks();
    EXPECT_THAT(StoredBookmarks(), ElementsAre(12, 0, 70, 0, 0, 0));
    FreeMemory(group);
    FreeMemory(stored);
    FreeBookmarks();
}

} // namespace
