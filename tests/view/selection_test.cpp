// The offset under a point of the view, word edges, and the selection drawn over the rows.
#include "view/paint.h"
#include "view/selection.h"
#include "view_fixture.h"

namespace {

// On the test surface at size 12 every character is 8 units wide and a row 20 high; the rows of
// one paragraph start at the view's left edge.
TEST_F(ViewTest, TheOffsetUnderAPoint) {
    ASSERT_EQ(Layout({{0x81, 0, "Hello world"}, {0x01, 0, "Next"}}), 0);
    const int first = view->Lines[0].Offset;
    const int next = view->Lines[1].Offset;
    const struct {
        int x;
        int y;
        int expected;
    } cases[] = {
        {ViewLeft + 3 * 8 + 2, ViewTop + 5, first + 3}, {ViewLeft - 5, ViewTop + 5, first},
        {ViewLeft + 400, ViewTop + 5, first + 11},      {ViewLeft + 8, ViewTop - 20, first},
        {ViewLeft + 8, ViewTop + 25, first + 1}, // the gap row under the paragraph
        {ViewLeft + 2 * 8, ViewTop + 45, next + 2},     {ViewLeft, ViewTop + 900, next + 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextOffsetAt(view, c.x, c.y), c.expected) << c.x << ", " << c.y;
    }
}

TEST_F(ViewTest, WordEdges) {
    ASSERT_EQ(Layout({{0x81, 0, "Don't stop-now, friend."}, {0x01, 0, "Next"}}), 0);
    const WORD first = view->Lines[0].Offset;
    const struct {
        int at;
        int start;
        int end;
    } cases[] = {
        {0, 0, 5}, {3, 0, 5}, {4, 0, 5}, {7, 6, 14}, {14, 14, 15}, {16, 16, 22}, {22, 22, 23},
    };
    for (const auto& c : cases) {
        WORD start = 0;
        WORD end = 0;
        WordAround(*view, static_cast<WORD>(first + c.at), &start, &end);
        EXPECT_EQ(start - first, c.start) << c.at;
        EXPECT_EQ(end - first, c.end) << c.at;
    }
    WORD start = 0;
    WORD end = 0;
    WordAround(*view, view->Lines[1].Offset, &start, &end);
    EXPECT_EQ(end - start, 4) << "a word stops at its paragraph's edge";
}

TEST_F(ViewTest, TheSelectionIsDrawnInItsColoursOverTheRows) {
    ASSERT_EQ(Layout({{0x81, 0, "Hello world"}, {0x01, 0, "Next"}}), 0);
    const WORD first = view->Lines[0].Offset;
    SelectPassage(view, static_cast<WORD>(view->Lines[1].Offset + 2), static_cast<WORD>(first + 6));
    EXPECT_TRUE(HasSelection(*view));
    ClearTestSurfaceDrawings(surface);
    ASSERT_EQ(PaintView(view, 1), 0);
    std::vector<std::string> selected;
    for (const SurfaceDrawing& drawing : Drawings()) {
        if (drawing.kind == SurfaceDrawing::Text &&
            drawing.backColour == DayColours.SelectionBack) {
            EXPECT_EQ(drawing.textColour, DayColours.SelectionText);
            selected.push_back(Narrow(drawing.text));
        }
    }
    EXPECT_EQ(selected, (std::vector<std::string>{"world", "Ne"}));
}

} // namespace
