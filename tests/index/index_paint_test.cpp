// Drawing the list and hit-testing clicks on it.
#include "index/index_focus.h"
#include "index_fixture.h"
#include "platform/drawing/bitmap.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"

namespace {

// Supplies the three marker bitmaps that PaintIndex takes from AppSettings. As those settings are
// global, the bitmaps are deleted and their handles cleared after each test, so that a later one
// cannot draw with a deleted handle.
class IndexPaintTest : public IndexTest {
  protected:
    void SetUp() override {
        AppSettings.CollapsedBoxBitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(201));
        AppSettings.ExpandedBoxBitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(202));
        AppSettings.EntryPageBitmap = LoadBitmapW(nullptr, MAKEINTRESOURCEW(203));
    }
    void TearDown() override {
        DeleteObject(AppSettings.CollapsedBoxBitmap);
        DeleteObject(AppSettings.ExpandedBoxBitmap);
        DeleteObject(AppSettings.EntryPageBitmap);
        AppSettings.CollapsedBoxBitmap = AppSettings.ExpandedBoxBitmap =
            AppSettings.EntryPageBitmap = nullptr;
        // The override replaces the base version, so the base cleanup has to be called by hand.
        IndexTest::TearDown();
    }
    // Returns copies in drawing order, so a result stays usable after ClearTestSurfaceDrawings.
    std::vector<SurfaceDrawing> Drawn(SurfaceDrawing::Kind kind) const {
        std::vector<SurfaceDrawing> drawn;
        for (const SurfaceDrawing& d : TestSurfaceDrawings(surface)) {
            if (d.kind == kind) {
                drawn.push_back(d);
            }
        }
        return drawn;
    }
};

// The markers' black ink is drawn light on the night's background, the rest of them left as it was.
TEST_F(IndexPaintTest, NightColorsDrawTheListAndItsMarkersLightOnDark) {
    MakeView(400, 600);
    // Revealing article 7 shows two entry lines under the first book though its header still
    // counts as collapsed: 6 + 2 = 8 texts.
    RevealArticle(view, 7);
    // Night comes first, so the day pass also shows that nothing of the night colours lingers on
    // the surface.
    for (const bool night : {true, false}) {
        AppSettings.TransientFlags = night ? NightColorsShown : 0;
        const ColourScheme& colours = night ? NightColours : DayColours;
        ClearTestSurfaceDrawings(surface);
        PaintIndex(view, true);
        std::vector<SurfaceDrawing> fills = Drawn(SurfaceDrawing::Fill);
        ASSERT_EQ(fills.size(), 1u);
        EXPECT_EQ(fills[0].fillColour, colours.Background);
        std::vector<SurfaceDrawing> texts = Drawn(SurfaceDrawing::Text);
        ASSERT_EQ(texts.size(), 8u);
        EXPECT_EQ(texts[0].textColour, colours.Heading);
        EXPECT_EQ(texts[1].textColour, colours.Text);
        EXPECT_EQ(texts[1].backColour, colours.Background);
        // MERGEPAINT inverts the source and ORs it onto the destination: black ink turns to white,
        // and white turns to zero bits that leave the background alone. SRCCOPY would bring the
        // bitmap's white ground along.
        for (const SurfaceDrawing& marker : Drawn(SurfaceDrawing::Bitmap)) {
            EXPECT_EQ(marker.operation, night ? MERGEPAINT : SRCCOPY);
        }
        // Without this check the loop above would pass with no markers drawn.
        EXPECT_FALSE(Drawn(SurfaceDrawing::Bitmap).empty());
    }
    AppSettings.TransientFlags = 0;
}

TEST_F(IndexPaintTest, BooksAreBlueAndBoldWithBoxesEntriesBlackWithPages) {
    MakeView(400, 600);
    RevealArticle(view, 7);
    // A colour that the list does not use is set beforehand, so a text colour left behind by
    // PaintIndex would show. SetTextColor returns the former one, which is restored afterwards.
    const COLORREF colour = SetTextColor(surface, RGB(1, 2, 3));
    PaintIndex(view, true);
    EXPECT_EQ(GetTextColor(surface), RGB(1, 2, 3)) << "the colour is put back";
    SetTextColor(surface, colour);
    EXPECT_EQ(view->LinesDrawn, 8);

    std::vector<SurfaceDrawing> fills = Drawn(SurfaceDrawing::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].fillColour, 0xFFFFFFu);

    std::vector<SurfaceDrawing> texts = Drawn(SurfaceDrawing::Text);
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0].text, u"Beraishis - Genesis");
    EXPECT_EQ(texts[0].textColour, RGB(0, 0, 255));
    EXPECT_EQ(texts[0].fontWeight, FW_BOLD);
    // The marker column is 13 pixels wide: a 9-pixel box and a gap of 4. An entry is indented by
    // one more such column, with its page at 13 and its text at 26.
    EXPECT_EQ(texts[0].x, 13);
    EXPECT_EQ(texts[1].text, u"Vayeitzei");
    EXPECT_EQ(texts[1].textColour, RGB(0, 0, 0));
    EXPECT_EQ(texts[1].fontWeight, FW_NORMAL);
    EXPECT_EQ(texts[1].x, 26);
    EXPECT_EQ(texts[1].y, HeaderRow);
    EXPECT_EQ(texts[3].text, u"Shmos - Exodus");
    // The second book follows one header and two entries: 20 + 2 * 15 = 50.
    EXPECT_EQ(texts[3].y, HeaderRow + 2 * EntryRow);

    std::vector<SurfaceDrawing> markers = Drawn(SurfaceDrawing::Bitmap);
    ASSERT_EQ(markers.size(), 8u);
    EXPECT_EQ(markers[0].bitmap, AppSettings.CollapsedBoxBitmap);
    EXPECT_EQ(markers[0].rect.left, 0);
    // Markers are centred in their row with integer division: (20 - 9) / 2 gives 5 for the header,
    // and 20 + (15 - 9) / 2 gives 23 for the first entry.
    EXPECT_EQ(markers[0].rect.top, (HeaderRow - 9) / 2);
    EXPECT_EQ(markers[0].rect.right - markers[0].rect.left, 9);
    EXPECT_EQ(markers[1].bitmap, AppSettings.EntryPageBitmap);
    EXPECT_EQ(markers[1].rect.left, 13);
    EXPECT_EQ(markers[1].rect.top, HeaderRow + (EntryRow - 9) / 2);

    ToggleGroup(view, view->Lines);
    ClearTestSurfaceDrawings(surface);
    // With false the background is not filled again, but the lines and markers are still drawn,
    // the box now in its expanded form.
    PaintIndex(view, false);
    EXPECT_TRUE(Drawn(SurfaceDrawing::Fill).empty());
    EXPECT_EQ(Drawn(SurfaceDrawing::Bitmap).at(0).bitmap, AppSettings.ExpandedBoxBitmap);
}

TEST_F(IndexPaintTest, OnlyWholeLinesAreDrawnFromTheScrollPosition) {
    MakeView(400, 50); // 20 + 20 fit; a third header would not
    // Two lines fit, so MaxScroll is 4 and the step of 2 is not cut; the third book becomes the
    // top line.
    ScrollIndex(view, 2);
    PaintIndex(view, true);
    std::vector<SurfaceDrawing> texts = Drawn(SurfaceDrawing::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"Vayikra - Leviticus");
    EXPECT_EQ(view->LinesDrawn, 2);
}

// The focus rectangle stands around the marker and the text of every drawn line of the focused
// record, inside the list, and only where that record is on screen.
TEST_F(IndexPaintTest, TheFocusIsOutlinedAroundItsRecord) {
    MakeView(104, 600, IndexWithBookmarks({{29, "Acharei Mos - Kedoshim"}}));
    FocusLine(view, view->Lines + 1); // two lines: "Acharei Mos -" and "Kedoshim"
    PaintIndex(view, true);
    std::vector<SurfaceDrawing> focus = Drawn(SurfaceDrawing::Focus);
    // Both lines of the record share one rectangle, from y 15 under the Bookmarks header to 45.
    // Its right edge would be 26 + 78 + 2 = 106 and is cut to the list's 104.
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].rect.left, 26 - 13 - 2);
    EXPECT_EQ(focus[0].rect.top, EntryRow);
    EXPECT_EQ(focus[0].rect.right, 104) << "its right edge, 2 past the text, kept in the list";
    EXPECT_EQ(focus[0].rect.bottom, 3 * EntryRow);

    FocusLine(view, view->Lines); // the Bookmarks header, its box at the list's edge
    ClearTestSurfaceDrawings(surface);
    PaintIndex(view, true);
    ASSERT_EQ(Drawn(SurfaceDrawing::Focus).size(), 1u);
    // The box starts at 0, so the 2-pixel margin would reach -2 and is cut at the edge.
    EXPECT_EQ(Drawn(SurfaceDrawing::Focus)[0].rect.left, 0);

    // Set directly, because the shown lines fit in 600 pixels and ScrollIndex would hold the
    // position at 0.
    view->ScrollPos = 1;
    ClearTestSurfaceDrawings(surface);
    PaintIndex(view, true);
    EXPECT_TRUE(Drawn(SurfaceDrawing::Focus).empty()) << "scrolled out of sight";
}

TEST_F(IndexPaintTest, MissingBitmapLeavesOnlyTheMarkerOut) {
    DeleteObject(AppSettings.CollapsedBoxBitmap);
    // The handle is cleared as well, or PaintIndex and TearDown would both meet one already
    // deleted.
    AppSettings.CollapsedBoxBitmap = nullptr;
    MakeView(400, 600);
    PaintIndex(view, true);
    EXPECT_TRUE(Drawn(SurfaceDrawing::Bitmap).empty());
    EXPECT_EQ(Drawn(SurfaceDrawing::Text).size(), 6u);
}

// The first header runs from x 13 (its box from 0 to 8, then a gap) to 13 + 19 * 9 = 184; the
// revealed entry "Vayeitzei" at y 20..35 from 26 (its page from 13) to 26 + 9 * 6 = 80.
TEST_F(IndexPaintTest, ClicksToggleHeadersAndPickEntries) {
    // An entry gives its article number, a header the negative of its Id's low 14 bits, here
    // -16382, and a spot on neither gives 0. Right edges are inclusive: x 80 still hits the entry
    // and 81 does not.
    const struct {
        const char* where;
        int x, y;
        int result;
    } cases[] = {
        {"header box", 2, 5, -(0xBFFE & 0x3FFF)},
        {"gap after the box", 11, 5, -(0xBFFE & 0x3FFF)},
        {"header text", 100, 20, -(0xBFFE & 0x3FFF)}, // the boundary belongs to the upper line
        {"right of the header", 185, 5, 0},
        {"entry page", 13, 25, 7},
        {"entry text", 80, 30, 7},
        {"right of the entry", 81, 30, 0},
        {"below the list", 50, 300, IndexBelowList},
        {"outside the list", 401, 5, 0},
    };
    for (const auto& c : cases) {
        // A click can expand a group, so each case starts from a newly made view.
        DestroyIndexView(view);
        MakeView(400, 600);
        RevealArticle(view, 7);
        EXPECT_EQ(HitTestIndex(view, c.x, c.y), c.result) << c.where;
        // A negative result means a toggled header, except for IndexBelowList, which has to be
        // ruled out by name.
        const bool toggled = c.result < 0 && c.result != IndexBelowList;
        EXPECT_EQ((view->Lines[0].Style & IndexExpanded) != 0, toggled) << c.where;
    }
}

TEST_F(IndexPaintTest, ClickOnAHeaderRepaintsTheList) {
    MakeView(400, 600);
    HitTestIndex(view, 2, 5);
    EXPECT_EQ(view->ShownCount, 6 + 12);
    // The test never calls PaintIndex, so these 18 lines were drawn by the click itself. They take
    // 6 * 20 + 12 * 15 = 300 pixels and all fit.
    EXPECT_EQ(view->LinesDrawn, 18);
}

} // namespace
