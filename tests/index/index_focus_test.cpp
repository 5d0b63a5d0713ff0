// The focus line of the index list: where it starts, how the keys' moves walk the shown runs, and
// how the list scrolls to keep it in sight.
#include "index/index_focus.h"
#include "index_fixture.h"

namespace {

class IndexFocusTest : public IndexTest {
  protected:
    // Gives the text of the focused line alone, so a record broken over two lines reads as its
    // first part. "(none)" stands for a view without a focus line.
    std::string Focused() { return FocusedLine(view) ? TextOf(*FocusedLine(view)) : "(none)"; }
};

TEST_F(IndexFocusTest, StartsOnTheCurrentArticleWhereTheListShowsIt) {
    MakeView(400, 600);
    RevealArticle(view, 7);
    FocusArticle(view, 7);
    EXPECT_EQ(Focused(), "Vayeitzei");
    // Article 7 keeps the focus, since asking for an article that is not shown leaves it where it
    // was.
    FocusArticle(view, 20); // hidden under its collapsed book
    EXPECT_EQ(Focused(), "Vayeitzei");

    DestroyIndexView(view);
    MakeView(400, 600, IndexWithBookmarks({{1, "Beraishis"}, {7, "Vayeitzei"}}));
    RevealArticle(view, 7);
    FocusArticle(view, 7);
    EXPECT_EQ(FocusedLine(view), view->Lines + 2) << "the bookmark, not the book's entry";
}

TEST_F(IndexFocusTest, MovesOverShownRunsOnly) {
    MakeView(400, 600);
    RevealArticle(view, 7);
    FocusArticle(view, 7);
    // The steps share one view, and each starts where the one before it ended, so their order
    // matters. Eight runs are shown: the six headers, with Vayeitzei and Vayishlach after the
    // first. Up three from "Shmos - Exodus" therefore passes both entries and ends on "Beraishis -
    // Genesis". A move beyond either end stops at the last run there and returns false only if the
    // focus did not change.
    const struct {
        const char* move;
        bool (*step)(IndexView*);
        bool moved;
        const char* focused;
    } steps[] = {
        {"down", [](IndexView* v) { return MoveFocus(v, 1); }, true, "Vayishlach"},
        {"down past hidden entries", [](IndexView* v) { return MoveFocus(v, 1); }, true,
         "Shmos - Exodus"},
        {"up three", [](IndexView* v) { return MoveFocus(v, -3); }, true, "Beraishis - Genesis"},
        {"up at the top", [](IndexView* v) { return MoveFocus(v, -1); }, false,
         "Beraishis - Genesis"},
        {"to the end", [](IndexView* v) { return MoveFocus(v, 1000); }, true, "Holiday"},
        {"down at the end", [](IndexView* v) { return MoveFocus(v, 1); }, false, "Holiday"},
        {"a letter with no entry", [](IndexView* v) { return FocusEntryStartingWith(v, 'Q'); },
         false, "Holiday"},
        {"a letter, round to the top", [](IndexView* v) { return FocusEntryStartingWith(v, 'V'); },
         true, "Vayeitzei"},
        {"the same letter again", [](IndexView* v) { return FocusEntryStartingWith(v, 'V'); }, true,
         "Vayishlach"},
        {"an entry's header", FocusEnclosingHeader, true, "Beraishis - Genesis"},
        {"a header has none", FocusEnclosingHeader, false, "Beraishis - Genesis"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(step.step(view), step.moved) << step.move;
        EXPECT_EQ(Focused(), step.focused) << step.move;
    }
}

// A record broken over two lines is one stop, and stays focused when a new width breaks it
// differently.
TEST_F(IndexFocusTest, ARecordOverSeveralLinesIsOneStopAcrossLayouts) {
    MakeView(104, 600, IndexWithBookmarks({{29, "Acharei Mos - Kedoshim"}, {1, "Beraishis"}}));
    ASSERT_EQ(TextOf(view->Lines[1]), "Acharei Mos -") << "the mark takes two lines";
    // The second line of the record is asked for, but the focus settles on its first.
    FocusLine(view, view->Lines + 2);
    EXPECT_EQ(FocusedLine(view), view->Lines + 1);
    // One step passes the line "Kedoshim" and lands on the next record.
    MoveFocus(view, 1);
    EXPECT_EQ(Focused(), "Beraishis");
    MoveFocus(view, -1);
    // At 400 pixels the record fits on one line, so the focused text is now the whole name.
    ResizeIndexView(view, 400, 600);
    EXPECT_EQ(Focused(), "Acharei Mos - Kedoshim");
}

TEST_F(IndexFocusTest, ScrollsOnlyAsFarAsTheFocusNeeds) {
    MakeView(400, 3 * HeaderRow); // three books at a time
    ComputeIndexMaxScroll(view);
    FocusLine(view, Line("Vayikra - Leviticus"));
    EXPECT_FALSE(ScrollFocusIntoView(view)) << "on screen already";
    MoveFocus(view, 1);
    EXPECT_TRUE(ScrollFocusIntoView(view));
    // Three 20-pixel headers fit in the 60 pixels. Numbers is the fourth, so scrolling by one line
    // puts it at the bottom.
    EXPECT_EQ(view->ScrollPos, 1) << "Numbers just fits at the bottom";
    MoveFocus(view, 1000);
    ScrollFocusIntoView(view);
    // The last header needs the list at its end: six shown lines less the three that fit, so
    // position 3.
    EXPECT_EQ(view->ScrollPos, view->MaxScroll);
    MoveFocus(view, -1000);
    ScrollFocusIntoView(view);
    EXPECT_EQ(view->ScrollPos, 0);
}

} // namespace
