// Painting the rows that fit, from the scroll position or from PaintFrom.
#include "view/paint.h"
#include "view_fixture.h"

namespace {

using ::testing::ElementsAre;

// Three one-row paragraphs with a gap row between them make five rows: aaa, gap, bbb, gap, ccc.
// The scroll positions and row counts in the tests below refer to these.
const std::vector<Record> ThreeParagraphs = {{0x81, 0, "aaa"}, {0x81, 0, "bbb"}, {0x81, 0, "ccc"}};

// Nothing is filtered by kind, so a fill or an outline would add an entry of its own and break an
// exact list of texts.
std::vector<std::string> Texts(const std::vector<SurfaceDrawing>& drawings) {
    std::vector<std::string> texts;
    for (const SurfaceDrawing& drawing : drawings) {
        texts.push_back(Narrow(drawing.text));
    }
    return texts;
}

TEST_F(ViewTest, PaintDrawsEveryKindOfRow) {
    ASSERT_EQ(
        Layout(
            {{0xCC, 0, "Heading"}, {0xC1, 0, "Portion"}, {0xC7, 0xC5, ""}, {0x81, 0, "Body text"}}),
        0);
    // A colour that none of the rows use, so the check at the end can tell a restored colour from
    // one left behind by painting.
    SetTextColor(surface, 0x123456);
    ASSERT_EQ(PaintView(view, 1), 0);

    const auto& drawings = Drawings();
    ASSERT_EQ(drawings.size(), 5u);
    EXPECT_EQ(drawings[0].kind, SurfaceDrawing::Fill);
    EXPECT_EQ(drawings[0].rect.left, ViewLeft);
    EXPECT_EQ(drawings[0].rect.bottom, ViewTop + 1000);
    EXPECT_EQ(drawings[0].fillColour, 0xFFFFFFu);

    const SurfaceDrawing& heading = drawings[1];
    EXPECT_EQ(Narrow(heading.text), "Heading");
    EXPECT_EQ(heading.x, view->Lines[0].X);
    EXPECT_EQ(heading.y, ViewTop);
    // Seven characters of 11: half the font height of 20, and one more for bold.
    EXPECT_EQ(heading.rect.right - heading.rect.left, 77) << "as wide as the measured text";
    EXPECT_EQ(heading.rect.bottom - heading.rect.top, 25) << "as high as the row";
    EXPECT_EQ(heading.fontHeight, -20);
    EXPECT_EQ(heading.fontWeight, 700);
    // A COLORREF keeps red in its lowest byte and blue in its third, so 0xFF0000 is blue.
    EXPECT_EQ(heading.textColour, 0xFF0000u) << "large bold text is blue";
    EXPECT_EQ(heading.backColour, 0xFFFFFFu);
    EXPECT_EQ(heading.backMode, TRANSPARENT) << "drawn over the erase, with no fill of its own";

    const SurfaceDrawing& portion = drawings[2];
    EXPECT_EQ(Narrow(portion.text), "Portion");
    EXPECT_EQ(portion.y, ViewTop + 50) << "after the heading and its gap row";
    EXPECT_EQ(portion.fontHeight, -16);
    EXPECT_EQ(portion.fontWeight, 400);
    EXPECT_EQ(portion.textColour, 0u);

    const SurfaceDrawing& rule = drawings[3];
    EXPECT_EQ(rule.kind, SurfaceDrawing::Outline);
    // The rule is 370 wide and centred in the view of 500, which leaves 65 on each side.
    EXPECT_EQ(rule.rect.left, ViewLeft + 65);
    EXPECT_EQ(rule.rect.right, ViewLeft + 65 + 370);
    // The heading and its gap take 2 x 25 and the portion and its gap 2 x 20, so the rule's row
    // starts at 90. The line lies 10 down, in the middle of a row of 20.
    EXPECT_EQ(rule.rect.top, ViewTop + 90 + 10);
    EXPECT_EQ(rule.rect.bottom, ViewTop + 90 + 11);
    EXPECT_EQ(rule.fillColour, 0u);
    EXPECT_EQ(rule.penColour, 0u);

    EXPECT_EQ(Narrow(drawings[4].text), "Body text");
    EXPECT_EQ(drawings[4].y, ViewTop + 130);

    // Four rows of text or rule and the three gaps between them; no gap is counted after the last
    // paragraph.
    EXPECT_EQ(view->RowsDrawn, 7);
    // One past the last of the four entries, which is how a finished article shows.
    EXPECT_EQ(view->PaintStop, &view->Lines[4]);
    EXPECT_EQ(GetTextColor(surface), 0x123456u) << "the text colour is put back";
}

TEST_F(ViewTest, PaintWithoutEraseDrawsOnlyText) {
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_THAT(Texts(Drawings()), ElementsAre("aaa", "bbb", "ccc"));
}

// At 30 points the rows are far higher than 20, so a height of 20 afterwards can only come from
// the font the surface had before painting.
TEST_F(ViewTest, PaintPutsBackTheSurfaceFont) {
    MakeView(500, 1000, 30);
    ASSERT_EQ(Layout({{0x81, 0, "x"}, {0xCC, 0, "y"}}), 0);
    ASSERT_EQ(PaintView(view, 0), 0);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    EXPECT_EQ(metrics.tmHeight, 20);
}

TEST_F(ViewTest, ScrollPosBeyondTheEndStartsAtMaxScrollOnAGapRow) {
    // Two rows of 20 fit in 50, and five rows less those two give the furthest scroll position, 3.
    MakeView(500, 50); // MaxScroll 3: the gap row after the second paragraph
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    view->ScrollPos = 99;
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_EQ(view->ScrollPos, 3);
    auto texts = TextDrawings();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(Narrow(texts[0].text), "ccc");
    EXPECT_EQ(texts[0].y, ViewTop + 20) << "one empty row of the previous paragraph's height";
    // The gap row that painting starts on takes up space but is not counted; only "ccc" is.
    EXPECT_EQ(view->RowsDrawn, 1);
}

TEST_F(ViewTest, ViewTooShortForARowDrawsNothing) {
    MakeView(500, 19);
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    view->ScrollPos = 0;
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_TRUE(Drawings().empty());
    EXPECT_EQ(view->RowsDrawn, 0);
    // The stop stays at the entry where painting began, since no row was used up.
    EXPECT_EQ(view->PaintStop, &view->Lines[0]);
}

TEST_F(ViewTest, GapRowThatDoesNotFitStillCounts) {
    MakeView(500, 30);
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_THAT(Texts(Drawings()), ElementsAre("aaa"));
    // "aaa" ends at 20 and its gap would end at 40, beyond the 30 available. The gap is counted
    // all the same, so the stop is at "bbb" and not at an empty row.
    EXPECT_EQ(view->RowsDrawn, 2);
    EXPECT_EQ(view->PaintStop, &view->Lines[1]);
}

TEST_F(ViewTest, RuleIsALineAcrossTheMiddleOfItsRow) {
    MakeView(500, 500, 10, 100, 100); // rows of 16 from y = 100
    ASSERT_EQ(Layout({{0xC7, 0xC5, ""}, {0x81, 0, "x"}}), 0);
    ASSERT_EQ(PaintView(view, 0), 0);
    const SurfaceDrawing& rule = Drawings()[0];
    EXPECT_EQ(rule.kind, SurfaceDrawing::Outline);
    // Half of the 16-unit row below its top at 100.
    EXPECT_EQ(rule.rect.top, 108);
    EXPECT_EQ(rule.rect.bottom, 109);
    EXPECT_EQ(rule.rect.right - rule.rect.left, 370);
}

TEST_F(ViewTest, PaintFromStartsAtThatEntry) {
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    view->ScrollPos = 0;
    // PaintFrom takes precedence over ScrollPos: position 0 would have started at "aaa".
    view->PaintFrom = &view->Lines[1];
    ASSERT_EQ(PaintView(view, 0), 0);
    auto texts = TextDrawings();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(Narrow(texts[0].text), "bbb");
    EXPECT_EQ(texts[0].y, ViewTop);

    ClearTestSurfaceDrawings(surface);
    // Three paragraphs fill entries 0 to 2, so this points just past the table and leaves nothing
    // to draw.
    view->PaintFrom = &view->Lines[3];
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_TRUE(Drawings().empty()) << "the end of a print job";
    EXPECT_EQ(view->RowsDrawn, 0);
}

TEST_F(ViewTest, LabelIsDrawnInItsHangingArea) {
    ASSERT_EQ(Layout({{0x81, 0x40, "1. ab"}, {0x81, 0x40, "100. cd"}}), 0);
    ASSERT_EQ(PaintView(view, 0), 0);
    auto texts = TextDrawings();
    // The area is 16 wide, two characters of 8: "1." fits exactly and "100." is cut to "10". The
    // space after a label is not drawn.
    EXPECT_THAT(Texts(texts), ElementsAre("1.", "ab", "10", "cd"))
        << "only as much of a label as fits its area";
    EXPECT_EQ(texts[0].x, ViewLeft);
    EXPECT_EQ(texts[0].rect.right - texts[0].rect.left, 16);
    EXPECT_EQ(texts[1].x, ViewLeft + 16);
    EXPECT_EQ(texts[2].x, ViewLeft);
}

TEST_F(ViewTest, PaintNeedsTextAndTable) {
    // No layout has run, so the view has neither text nor rows. The call fails before the erase it
    // was asked for, as the empty list of drawings shows.
    EXPECT_EQ(PaintView(view, 1), -1);
    EXPECT_EQ(PaintView(nullptr, 1), -1);
    EXPECT_EQ(PaintHighlight(view), -1);
    EXPECT_TRUE(Drawings().empty());
}

} // namespace
