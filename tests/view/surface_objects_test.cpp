// Fonts, brushes and pens on a surface, and the measuring and placing every surface shares, on
// the deterministic surface.
#include "platform/drawing/surface.h"
#include "platform/drawing/test_surface.h"

#include <gtest/gtest.h>

namespace {

// A negative height is that of the characters, a positive one that of the whole cell, and 0 asks
// for the default. The remaining fields stay zero.
LOGFONTW Font(LONG height, LONG weight = FW_NORMAL) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    return font;
}

// Each test must leave no font, brush or pen alive. The surface goes first because an object
// deleted while selected is only released when the surface lets go of it; counting earlier would
// still find it.
class TestSurfaceTest : public testing::Test {
  protected:
    void SetUp() override { surface = CreateTestSurface(640, 480); }
    void TearDown() override {
        DeleteDC(surface);
        EXPECT_EQ(LiveFontCount(), 0);
        EXPECT_EQ(LiveBrushCount(), 0);
        EXPECT_EQ(LivePenCount(), 0);
    }
    HDC surface = nullptr;
};

// A surface holds one font, one brush and one pen, and the kind of object passed decides which is
// replaced. Putting the old ones back returns the test's own, which are then out of use and can be
// deleted at once.
TEST_F(TestSurfaceTest, SelectObjectGivesBackWhatItReplaced) {
    LOGFONTW description = Font(-16);
    HFONT font = CreateFontIndirectW(&description);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(4, 5, 6));
    EXPECT_EQ(LiveFontCount(), 1);

    HGDIOBJ oldFont = SelectObject(surface, font);
    HGDIOBJ oldBrush = SelectObject(surface, brush);
    HGDIOBJ oldPen = SelectObject(surface, pen);
    EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH)) << "a new surface has the white brush";
    EXPECT_EQ(SelectObject(surface, oldFont), font);
    EXPECT_EQ(SelectObject(surface, oldBrush), brush);
    EXPECT_EQ(SelectObject(surface, oldPen), pen);
    // Selecting nothing, or selecting into no surface, returns null.
    EXPECT_EQ(SelectObject(surface, nullptr), nullptr);
    EXPECT_EQ(SelectObject(nullptr, font), nullptr);

    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(TestSurfaceTest, DeletingASelectedObjectWaitsUntilItIsPutOut) {
    LOGFONTW description = Font(-30);
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ old = SelectObject(surface, font);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_EQ(LiveFontCount(), 1) << "still in use";
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    // 30 x 5 / 4 rounded down. The default font would give 20, so the deleted font is still the
    // selected one.
    EXPECT_EQ(metrics.tmHeight, 37) << "and still measured with";
    // Putting the old font back releases the deleted one, so there is no valid handle left to
    // return.
    EXPECT_EQ(SelectObject(surface, old), nullptr) << "gone once put out";
    EXPECT_EQ(LiveFontCount(), 0);

    // The same wait, ended by deleting the surface instead. The font is never put out, and the
    // count in TearDown shows that it was released.
    HFONT kept = CreateFontIndirectW(&description);
    SelectObject(surface, kept);
    DeleteObject(kept);
    HDC other = CreateTestSurface(10, 10);
    DeleteDC(surface); // releases it with the surface
    // TearDown deletes whatever this member holds, so it must not keep the surface already
    // deleted.
    surface = other;
}

// Stock objects are shared, so deleting one is refused. An unknown stock number and a pen wider
// than the surface supports both give null.
TEST_F(TestSurfaceTest, StockObjectsAreNeverReleased) {
    EXPECT_FALSE(DeleteObject(GetStockObject(WHITE_BRUSH)));
    EXPECT_NE(GetStockObject(BLACK_BRUSH), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(CreatePen(PS_SOLID, 3, 0), nullptr) << "only thin pens";
    EXPECT_FALSE(DeleteObject(nullptr));
}

// A row is 5/4 of the character height, rounded down: 16 gives 20 and 13 gives 16. The ascent and
// the widest character equal that height, and the advance is half of it, 13 giving 6, with one
// more for bold. A cell height of 20 works back to characters of 16.
TEST_F(TestSurfaceTest, MetricsFollowTheDocumentedRule) {
    struct {
        LONG height, weight;
        LONG rowHeight, ascent, maxWidth, advance;
    } cases[] = {
        {-16, FW_NORMAL, 20, 16, 16, 8}, {-16, FW_BOLD, 20, 16, 16, 9},
        {20, FW_NORMAL, 20, 16, 16, 8}, // a cell height
        {0, 0, 20, 16, 16, 8},          // the default
        {-13, FW_NORMAL, 16, 13, 13, 6},
    };
    for (const auto& c : cases) {
        LOGFONTW description = Font(c.height, c.weight);
        HFONT font = CreateFontIndirectW(&description);
        HGDIOBJ old = SelectObject(surface, font);
        TEXTMETRICW metrics{};
        ASSERT_TRUE(GetTextMetricsW(surface, &metrics));
        EXPECT_EQ(metrics.tmHeight, c.rowHeight) << c.height;
        EXPECT_EQ(metrics.tmAscent, c.ascent) << c.height;
        EXPECT_EQ(metrics.tmMaxCharWidth, c.maxWidth) << c.height;
        SIZE size{};
        GetTextExtentPoint32W(surface, u"abc", 3, &size);
        EXPECT_EQ(size.cx, 3 * c.advance) << c.height;
        EXPECT_EQ(size.cy, c.rowHeight) << c.height;
        // The font has to be put out before it is deleted, or its release would wait for the next
        // selection.
        SelectObject(surface, old);
        DeleteObject(font);
    }
    // At 96 units an inch a 12-point font is 12 x 96 / 72 = 16 high, the size used through these
    // tests.
    EXPECT_EQ(GetDeviceCaps(surface, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(surface, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(surface, VERTRES), 480);
}

TEST_F(TestSurfaceTest, ExtentAndFit) {
    int fit = -1;
    SIZE size{};
    // The limit affects only the fit. The extent is that of the full text, 6 x 8 = 48, however
    // little of it fits.
    ASSERT_TRUE(GetTextExtentExPointW(surface, u"abcdef", 6, 20, &fit, nullptr, &size));
    EXPECT_EQ(fit, 2) << "16 of 20 used, 24 would be too much";
    EXPECT_EQ(size.cx, 48) << "the extent of all six";
    GetTextExtentExPointW(surface, u"abcdef", 6, 24, &fit, nullptr, nullptr);
    EXPECT_EQ(fit, 3) << "exactly the maximum still fits";
    // A negative limit fits no characters and is not taken as "no limit".
    GetTextExtentExPointW(surface, u"abcdef", 6, -1, &fit, nullptr, nullptr);
    EXPECT_EQ(fit, 0);
    int widths[6];
    // Widths for the single characters are not supported, and asking for them makes the call fail.
    EXPECT_FALSE(GetTextExtentExPointW(surface, u"abcdef", 6, 20, &fit, widths, &size));
}

// The result is the distance from the rectangle's top to the text's bottom, not just the row
// height. At the top that is 20; centred in a height of 40 the row starts 10 down, which makes it
// 30. Three characters of 8 are 24 wide, hence the horizontal positions.
TEST_F(TestSurfaceTest, DrawTextPlacesTheLineInItsRectangle) {
    struct {
        UINT format;
        int x, y, result;
    } cases[] = {
        {DT_LEFT | DT_SINGLELINE, 100, 50, 20},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 100 + (200 - 24) / 2, 50 + (40 - 20) / 2, 30},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, 300 - 24, 60, 30},
    };
    for (const auto& c : cases) {
        ClearTestSurfaceDrawings(surface);
        RECT rect{100, 50, 300, 90};
        EXPECT_EQ(DrawTextW(surface, u"abc", -1, &rect, c.format), c.result);
        ASSERT_EQ(TestSurfaceDrawings(surface).size(), 1u);
        const SurfaceDrawing& drawing = TestSurfaceDrawings(surface)[0];
        EXPECT_EQ(drawing.x, c.x);
        EXPECT_EQ(drawing.y, c.y);
        EXPECT_EQ(drawing.text, u"abc");
        EXPECT_EQ(drawing.backMode, OPAQUE);
    }
}

TEST_F(TestSurfaceTest, ColoursAndModeReportTheirPrevious) {
    EXPECT_EQ(SetTextColor(surface, RGB(255, 0, 0)), 0u);
    // RGB puts red in the lowest byte, so full red reads back as 0x0000FF.
    EXPECT_EQ(GetTextColor(surface), 0x0000FFu);
    EXPECT_EQ(SetBkColor(surface, 0x00FFFF), 0xFFFFFFu);
    EXPECT_EQ(SetBkMode(surface, TRANSPARENT), OPAQUE);
    // A refused mode returns 0 and changes nothing: the text drawn below is still transparent.
    EXPECT_EQ(SetBkMode(surface, 7), 0) << "no such mode";
    RECT rect{0, 0, 100, 20};
    DrawTextW(surface, u"x", 1, &rect, DT_SINGLELINE);
    EXPECT_EQ(TestSurfaceDrawings(surface)[0].backMode, TRANSPARENT);
    EXPECT_EQ(TestSurfaceDrawings(surface)[0].textColour, 0x0000FFu);
}

// Halves round away from zero: 5 x 3 / 2 = 7.5 gives 8, and -7.5 gives -8 whichever factor is
// negative. Other results go to the nearest, as 14 x 96 / 72 = 18.67 gives 19. A zero denominator
// gives -1.
TEST(MulDivTest, RoundsToTheNearest) {
    struct {
        int number, numerator, denominator, result;
    } cases[] = {
        {12, 96, 72, 16}, {10, 96, 72, 13}, {14, 96, 72, 19}, {20, 96, 72, 27}, {8, 600, 72, 67},
        {5, 3, 2, 8},     {-5, 3, 2, -8},   {5, -3, 2, -8},   {1, 1, 0, -1},    {0, 96, 72, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

} // namespace
