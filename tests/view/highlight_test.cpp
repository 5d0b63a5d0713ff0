// The search match drawn in blue on yellow over the painted rows.
#include "view/paint.h"
#include "view_fixture.h"

namespace {

// Keeps the drawing order, so marked[0] belongs to the upper row. The background colour is what
// tells a highlight from the ordinary text drawn beneath it.
std::vector<SurfaceDrawing> Highlights(const std::vector<SurfaceDrawing>& drawings) {
    std::vector<SurfaceDrawing> marked;
    for (const SurfaceDrawing& drawing : drawings) {
        if (drawing.kind == SurfaceDrawing::Text && drawing.backColour == HighlightBack) {
            marked.push_back(drawing);
        }
    }
    return marked;
}

TEST_F(ViewTest, HighlightAcrossTwoRows) {
    // At 8 units a character ten fit in 80, so the text breaks after "aaaa bbbb".
    MakeView(80, 1000);
    // Rows "aaaa bbbb" from offset 2 and "cccc" from offset 12.
    ASSERT_EQ(Layout({{0x81, 0, "aaaa bbbb cccc"}}), 0);
    // The end is exclusive. Offsets 9 and 10 are the last two b's, 11 is the space dropped at the
    // break, and 12 and 13 are the first two c's, so one match gives two drawings.
    view->HighlightStart = 9;
    view->HighlightEnd = 14;
    // Gives the check after the paint a known value to compare with.
    view->PaintStop = &view->Lines[0];
    ASSERT_EQ(PaintView(view, 0), 0);

    auto marked = Highlights(Drawings());
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(Narrow(marked[0].text), "bb");
    EXPECT_EQ(marked[0].x, ViewLeft + 7 * 8) << "shifted by the characters before the match";
    EXPECT_EQ(marked[0].y, ViewTop);
    EXPECT_EQ(Narrow(marked[1].text), "cc");
    EXPECT_EQ(marked[1].x, ViewLeft);
    EXPECT_EQ(marked[1].y, ViewTop + 20);
    for (const SurfaceDrawing& drawing : marked) {
        EXPECT_EQ(drawing.textColour, HighlightText);
        EXPECT_EQ(drawing.backMode, OPAQUE);
        EXPECT_EQ(drawing.fontHeight, -16) << "in the row's own font";
    }
    EXPECT_EQ(view->PaintStop, &view->Lines[0]) << "left as it was";

    // The colours are put back: painting again without the highlight draws black on white.
    ClearTestSurfaceDrawings(surface);
    // An equal start and end mean that there is no match to draw.
    view->HighlightStart = view->HighlightEnd = 0;
    ASSERT_EQ(PaintView(view, 0), 0);
    for (const SurfaceDrawing& drawing : Drawings()) {
        EXPECT_EQ(drawing.textColour, 0u);
        EXPECT_EQ(drawing.backColour, 0xFFFFFFu);
    }
}

struct LabelCase {
    const char* name;
    const char* text;
    WORD start, end;
    const char* marked;
    int x; // from the view's left edge
};

class LabelHighlight : public ViewTest, public testing::WithParamInterface<LabelCase> {};

// Offsets count from the start of the article, where the style and layout bytes take 0 and 1, so
// the label's first character is at 2.
TEST_P(LabelHighlight, IsDrawnWhereTheCharactersAre) {
    const LabelCase& c = GetParam();
    ASSERT_EQ(Layout({{0x81, 0x40, c.text}}), 0);
    view->HighlightStart = c.start;
    view->HighlightEnd = c.end;
    ASSERT_EQ(PaintView(view, 0), 0);
    auto marked = Highlights(Drawings());
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_EQ(Narrow(marked[0].text), c.marked);
    EXPECT_EQ(marked[0].x, ViewLeft + c.x);
}

// The label's area is 16 wide and holds two characters, so of "12." just "12" can be marked. In
// "1. ab cd" the body starts at offset 5 and x 16; "cd" at offset 8 is three characters further,
// hence 16 + 24.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelHighlight,
    testing::Values(LabelCase{"InsideTheLabel", "1. ab", 2, 3, "1", 0},
                    LabelCase{"OnlyTheShownPartOfALabel", "12. ab", 2, 5, "12", 0},
                    LabelCase{"InTheBody", "1. ab cd", 5, 7, "ab", 16},
                    LabelCase{"AtTheEndOfTheFirstRow", "1. ab cd", 8, 10, "cd", 16 + 24}),
    [](const testing::TestParamInfo<LabelCase>& param) { return std::string(param.param.name); });

TEST_F(ViewTest, HighlightOutsideTheVisibleRowsDrawsNothing) {
    MakeView(500, 20);
    ASSERT_EQ(Layout({{0x81, 0, "aaa"}, {0x81, 0, "bbb"}}), 0);
    // Offsets 8 and 9 lie in "bbb", but a view 20 high has room for the row "aaa" alone.
    view->HighlightStart = 8;
    view->HighlightEnd = 10;
    ASSERT_EQ(PaintView(view, 0), 0);
    EXPECT_TRUE(Highlights(Drawings()).empty());
}

} // namespace
