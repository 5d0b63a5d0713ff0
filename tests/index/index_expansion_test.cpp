// Revealing the current article, toggling groups, and keeping the expansion across a new layout.
#include "index_fixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsSubsetOf;

// Line() compares whole strings, so each name must match its header in the stored index letter for
// letter.
const char* const Books[] = {"Beraishis - Genesis", "Shmos - Exodus",       "Vayikra - Leviticus",
                             "Bamidbar - Numbers",  "Devarim - Deutronomy", "Holiday"};

// One article and the entries that revealing it should show. The list names only the extras, as
// the six book headers are shown in every case.
struct RevealCase {
    WORD article;
    std::vector<std::string> revealed; // shown besides the six books
};

TEST_F(IndexTest, RevealingShowsTheArticleAndTheNextOneUnderACollapsedBook) {
    const RevealCase cases[] = {
        {2, {"Noach", "Lech-Lecha"}},
        {7, {"Vayeitzei", "Vayishlach"}},
        {12, {"Vayechi"}}, // the next run is the "Shmos - Exodus" header
        {60, {"Shabbos Chol Hamoed"}},
    };
    for (const RevealCase& c : cases) {
        // Each case starts from a new list, or the entries revealed for earlier cases would still
        // count. The old view goes first because MakeView overwrites the pointer, and TearDown
        // checks that no font is left over.
        DestroyIndexView(view);
        MakeView(400, 600);
        RevealArticle(view, c.article);
        std::vector<std::string> shown = ShownTexts();
        // The exact total catches entries shown by mistake, which the name checks below would
        // miss: article 7 gives 6 + 2 = 8, article 12 only 6 + 1 = 7.
        EXPECT_EQ(shown.size(), 6 + c.revealed.size()) << c.article;
        EXPECT_EQ(view->ShownCount, CountShown()) << c.article;
        for (const std::string& text : c.revealed) {
            EXPECT_TRUE(IsShown(*Line(text))) << c.article << " " << text;
        }
        // Revealed entries stand under headers that still count as collapsed, so the expanded bit
        // must stay clear on all six.
        for (const char* book : Books) {
            EXPECT_FALSE(Line(book)->Style & IndexExpanded) << c.article << " " << book;
        }
    }
}

TEST_F(IndexTest, RevealingABookmarkedArticleChangesNothing) {
    MakeView(400, 600, IndexWithBookmarks({{5, "Vayeira"}, {1, "Beraishis"}}));
    RevealArticle(view, 5);
    // One Bookmarks header, two marks and six books make 9. Article 5 is already in sight as a
    // bookmark, so its entry under the book stays hidden.
    EXPECT_EQ(view->ShownCount, 9);
    RevealArticle(view, 0);
    RevealArticle(view, 61);
    EXPECT_EQ(view->ShownCount, 9);
}

TEST_F(IndexTest, TogglingAGroupTwiceShowsItsEntriesThenHidesThemAll) {
    MakeView(400, 600);
    RevealArticle(view, 26); // Tzav and Shmini
    IndexLine* leviticus = Line("Vayikra - Leviticus");
    // The result is the low 14 bits of the header's id, negated: 0xBFE4 & 0x3FFF is 0x3FE4, so
    // -16356.
    EXPECT_EQ(ToggleGroup(view, leviticus), -(0xBFE4 & 0x3FFF));
    EXPECT_TRUE(leviticus->Style & IndexExpanded);
    // Tzav and Shmini are among the 13 entries and were shown already. They must be counted once,
    // giving 19 and not 21.
    EXPECT_EQ(view->ShownCount, 6 + 13);
    EXPECT_TRUE(IsShown(*Line("Bahar-B'chukosi")));
    EXPECT_FALSE(IsShown(*Line("Bamidbar"))) << "the next book stays collapsed";

    ToggleGroup(view, leviticus);
    EXPECT_FALSE(leviticus->Style & IndexExpanded);
    EXPECT_EQ(view->ShownCount, 6);
    EXPECT_FALSE(IsShown(*Line("Tzav"))) << "revealed entries are hidden too";
}

TEST_F(IndexTest, AHeaderOfTwoLinesKeepsBothWhenCollapsed) {
    // The 13 pixels of indentation leave 81 for text, which is nine bold characters, exactly
    // "Beraishis".
    MakeView(13 + 9 * HeaderAdvance, 600); // "Beraishis - Genesis" breaks after "Beraishis"
    IndexLine* header = view->Lines;
    ASSERT_EQ(TextOf(header[1]), "- Genesis");
    // Taken from the view and not written as 6, since every header that breaks adds a shown line
    // of its own.
    const WORD collapsed = view->ShownCount;
    ToggleGroup(view, header);
    EXPECT_TRUE(IsShown(*Entry(1)));
    EXPECT_TRUE(IsShown(*Entry(12)));
    ToggleGroup(view, header);
    EXPECT_EQ(view->ShownCount, collapsed);
    EXPECT_TRUE(IsShown(header[1]));
    EXPECT_FALSE(IsShown(*Entry(1)));
}

TEST_F(IndexTest, ResizingKeepsWhatTheReaderExpandedAndReopensTheBookmarks) {
    MakeView(400, 600, IndexWithBookmarks({{40, "Behaalosecha"}}));
    RevealArticle(view, 7);
    ToggleGroup(view, Line("Shmos - Exodus"));
    ToggleGroup(view, Line("Bookmarks")); // the reader collapses the bookmarks
    const std::vector<std::string> before = ShownTexts();

    // The runs must be saved before the resize, because a new layout starts again from the stored
    // styles. The saved block belongs to the caller, who frees it after restoring.
    SavedRun* saved = SaveShownRuns(view);
    ResizeIndexView(view, 300, 500);
    RestoreShownRuns(view, saved);
    FreeMemory(saved);

    EXPECT_EQ(view->ShownCount, CountShown());
    EXPECT_TRUE(Line("Shmos - Exodus")->Style & IndexExpanded);
    EXPECT_TRUE(IsShown(*Line("Ki-Tisa")));
    EXPECT_TRUE(IsShown(*Line("Vayishlach")));
    EXPECT_TRUE(Line("Bookmarks")->Style & IndexExpanded) << "its stored style is expanded";
    EXPECT_TRUE(IsShown(view->Lines[1])) << "so its entry is back";
    EXPECT_THAT(before, IsSubsetOf(ShownTexts()));
    // The one extra line is the bookmark entry that comes back with its group.
    EXPECT_EQ(ShownTexts().size(), before.size() + 1);
}

TEST_F(IndexTest, NothingShownSavesNothing) {
    MakeView(400, 600);
    for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
        // Only the shown bit is cleared. A line whose whole style became 0 would read as the
        // terminator of the list.
        line->Style &= static_cast<BYTE>(~IndexShown);
    }
    EXPECT_EQ(SaveShownRuns(view), nullptr);
    // Restoring has to accept the null that saving returns when no line is shown.
    RestoreShownRuns(view, nullptr);
}

} // namespace
