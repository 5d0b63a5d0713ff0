// Laying the index out into lines.
#include "index/bookmarks_group.h"
#include "index_fixture.h"
#include "state/app_settings.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;

TEST_F(IndexTest, StoredIndexHasSixtySixLinesOfWhichTheSixBooksAreShown) {
    MakeView(400, 600);
    // The other 60 lines are laid out as well but stay hidden under their collapsed books, so
    // LineCount and ShownCount are counted separately.
    EXPECT_EQ(view->LineCount, 66);
    EXPECT_EQ(view->ShownCount, 6);
    EXPECT_THAT(ShownTexts(),
                ElementsAre("Beraishis - Genesis", "Shmos - Exodus", "Vayikra - Leviticus",
                            "Bamidbar - Numbers", "Devarim - Deutronomy", "Holiday"));
    const IndexLine& header = view->Lines[0];
    EXPECT_EQ(header.Id, 0xBFFE);
    EXPECT_EQ(header.Offset, 4);
    EXPECT_EQ(header.X, 13);
    EXPECT_EQ(header.RowHeight, HeaderRow);
    // "Beraishis - Genesis" has 19 characters, spaces and hyphen included.
    EXPECT_EQ(header.LineWidth, 19 * HeaderAdvance);
    EXPECT_EQ(header.Style, 0x8C);
    const IndexLine& entry = view->Lines[1];
    EXPECT_EQ(TextOf(entry), "Beraishis");
    EXPECT_EQ(entry.Id, 0x4001);
    EXPECT_EQ(entry.X, 26);
    EXPECT_EQ(entry.RowHeight, EntryRow);
    EXPECT_EQ(entry.Style, 0x01);
    // The array holds one line more than LineCount, so reading index 66 is in range.
    EXPECT_EQ(view->Lines[66].Style, 0) << "terminator";
    // Six headers of 20 pixels take 120 of the 600, so there is nothing to scroll.
    EXPECT_EQ(view->MaxScroll, 0);
}

TEST_F(IndexTest, BookmarksGroupComesFirstShownAndExpanded) {
    MakeView(400, 600, IndexWithBookmarks({{5, "Vayeira"}, {1, "Beraishis"}}));
    // The Bookmarks header, its two entries and the six collapsed books make 9.
    EXPECT_EQ(view->ShownCount, 9);
    ASSERT_GE(view->LineCount, 3);
    EXPECT_EQ(TextOf(view->Lines[0]), "Bookmarks");
    EXPECT_EQ(view->Lines[0].RowHeight, EntryRow) << "normal size, unlike the books";
    // The low bits of an entry's Id carry the article number, and the bookmarks keep the order
    // they were given in, 5 before 1.
    EXPECT_EQ(view->Lines[1].Id, 0x4005);
    EXPECT_EQ(view->Lines[2].Id, 0x4001);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(IsShown(view->Lines[i])) << i;
    }
}

TEST_F(IndexTest, IndentationNotNarrowerThanTheListIsDropped) {
    MakeView(20, 600); // entries: 26 >= 20; headers: 13 < 20
    EXPECT_EQ(view->Lines[0].X, 13);
    // Back at x 0 the entry has all 20 pixels to itself, while a header at 13 still has 7 left.
    EXPECT_EQ(Entry(1)->X, 0);
}

TEST_F(IndexTest, ListLowerThanOneLineScrollsToEveryLine) {
    MakeView(400, 10);
    // Not one 20-pixel header fits in 10 pixels, so no line is taken off for a last page and the
    // limit is the full 6.
    EXPECT_EQ(view->MaxScroll, view->ShownCount);
}

// Entries have 104 - 26 = 78 pixels: 13 characters.
TEST_F(IndexTest, NarrowListBreaksAtSpacesOnlyAndKeepsTheRecordOneRun) {
    MakeView(104, 600);
    IndexLine* first = Line("Acharei Mos -");
    // Both lines carry the record's Id and indentation, which is how the lines of one record are
    // known to belong together.
    EXPECT_EQ(TextOf(first[1]), "Kedoshim") << "the space after the break is on neither line";
    EXPECT_EQ(first[1].Id, first->Id);
    EXPECT_EQ(first[1].X, first->X);
    EXPECT_EQ(first->LineWidth, 13 * EntryAdvance);
    // A word wider than the line is cut where it stops fitting, not at its hyphen.
    IndexLine* cut = Line("Vayakhel-Peku");
    // "Vayakhel-Peku" fills the 13 characters exactly, which leaves three for the next line.
    EXPECT_EQ(TextOf(cut[1]), "dai");
}

TEST_F(IndexTest, ListTooNarrowForAnyCharacterStillTakesOneALine) {
    MakeView(1, 600);
    int characters = 0;
    IndexRecord record{};
    // The expected count comes from the records themselves. Spaces are left out because a break
    // swallows them, and a line that took no character would never get through the text.
    for (std::size_t offset = 0; ReadIndexRecord(view->Text, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        for (int i = 0; i < record.length; ++i) {
            characters += record.text[i] != ' ' ? 1 : 0;
        }
    }
    EXPECT_EQ(view->LineCount, characters);
    for (int i = 0; i < view->LineCount; ++i) {
        ASSERT_EQ(view->Lines[i].Count, 1) << i;
    }
}

TEST_F(IndexTest, WithoutTheStoredIndexTheBookmarksHeaderIsAllThereIs) {
    WORD marks[] = {5, 1, 0};
    AppSettings.Bookmarks = marks;
    AppSettings.BookmarkCount = 2;
    BYTE* text = BuildIndexText(nullptr);
    // AppSettings outlives this test and marks does not, so the pointer is cleared before the
    // ASSERT that could end the test early.
    AppSettings.Bookmarks = nullptr;
    AppSettings.BookmarkCount = 0;
    ASSERT_NE(text, nullptr);
    MakeView(400, 600, text);
    EXPECT_EQ(view->LineCount, 1);
    EXPECT_EQ(TextOf(view->Lines[0]), "Bookmarks");
}

TEST_F(IndexTest, UnusableTextLeavesTheListAsItWas) {
    MakeView(400, 600);
    BYTE* before = view->Text;
    EXPECT_EQ(LayoutIndex(view, nullptr), IndexLayoutNoText);
    BYTE empty[] = {0x01, 0x40, 0x01, 2, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(LayoutIndex(view, empty), IndexLayoutRefused);
    // The same pointer as before shows that neither refusal replaced the text the view was using.
    EXPECT_EQ(view->Text, before);
}

TEST_F(IndexTest, ScrollingStaysBetweenTopAndMaxScroll) {
    MakeView(400, 600);
    ToggleGroup(view, view->Lines); // 18 lines shown: 12 * 15 + 6 * 20 = 300 pixels
    ResizeIndexView(view, 400, 100);
    ASSERT_EQ(view->ShownCount, 6); // the layout starts from the stored styles again
    ToggleGroup(view, view->Lines);
    ASSERT_EQ(view->ShownCount, 18);
    EXPECT_EQ(view->MaxScroll, 18 - 5) << "the last five shown lines fit in 100 pixels";
    EXPECT_FALSE(ScrollIndex(view, -1));
    // The step of 100 is cut to 13 and -3 then leads to 10. The result tells whether the position
    // moved, which is why -1 at the top gives false.
    EXPECT_TRUE(ScrollIndex(view, 100));
    EXPECT_EQ(view->ScrollPos, view->MaxScroll);
    EXPECT_TRUE(ScrollIndex(view, -3));
    EXPECT_EQ(view->ScrollPos, view->MaxScroll - 3);
}

} // namespace
