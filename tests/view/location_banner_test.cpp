// The location banner on the deterministic surface: its frames, its fill and where its lines go.
#include "view/location_banner.h"
#include "view_fixture.h"

namespace {

struct Outline {
    RECT rect;
    COLORREF pen;
};

std::vector<Outline> Outlines(const std::vector<SurfaceDrawing>& drawings) {
    std::vector<Outline> outlines;
    for (const SurfaceDrawing& drawing : drawings) {
        if (drawing.kind == SurfaceDrawing::Outline) {
            outlines.push_back({drawing.rect, drawing.penColour});
        }
    }
    return outlines;
}

void ExpectRect(const RECT& rect, LONG left, LONG top, LONG right, LONG bottom) {
    EXPECT_EQ(rect.left, left);
    EXPECT_EQ(rect.top, top);
    EXPECT_EQ(rect.right, right);
    EXPECT_EQ(rect.bottom, bottom);
}

// In the small font of a 12-point choice (9 points: rows 15 high, characters 6 wide) the book line
// "Beraishis - Genesis" is 114 wide, so the banner is 114 + 2 x 15 + 8 = 152 wide, centred in the
// view of 500 at 10 and two rows high above the view's bottom at 30 + 1000.
TEST_F(ViewTest, BannerFramesFillAndLines) {
    ASSERT_EQ(Layout({{0xCC, 0, "Beraishis - Genesis"}, {0xC1, 0, "Noach"}, {0x81, 0, "Text"}}), 0);
    const COLORREF colourBefore = GetTextColor(surface);
    const int pensBefore = LivePenCount();
    const int brushesBefore = LiveBrushCount();
    ClearTestSurfaceDrawings(surface);
    DrawLocationBanner(view);

    std::vector<Outline> outlines = Outlines(Drawings());
    ASSERT_EQ(outlines.size(), 5u);
    const COLORREF pens[] = {RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 255),
                             RGB(0, 0, 255)};
    for (int i = 0; i < 5; ++i) {
        ExpectRect(outlines[i].rect, 184 + i, 988 + i, 336 - i, 1028 - i);
        EXPECT_EQ(outlines[i].pen, pens[i]) << "outline " << i;
    }

    const SurfaceDrawing* fill = nullptr;
    for (const SurfaceDrawing& drawing : Drawings()) {
        if (drawing.kind == SurfaceDrawing::Fill) {
            fill = &drawing;
        }
    }
    ASSERT_NE(fill, nullptr);
    ExpectRect(fill->rect, 189, 993, 331, 1023);
    EXPECT_EQ(fill->fillColour, BannerBack);

    std::vector<SurfaceDrawing> lines = TextDrawings();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Narrow(lines[0].text), "Beraishis - Genesis");
    EXPECT_EQ(lines[0].x, 189 + (142 - 114) / 2);
    EXPECT_EQ(lines[0].y, 993);
    EXPECT_EQ(Narrow(lines[1].text), "Noach");
    EXPECT_EQ(lines[1].x, 189 + (142 - 30) / 2);
    EXPECT_EQ(lines[1].y, 993 + 15);
    for (const SurfaceDrawing& line : lines) {
        EXPECT_EQ(line.textColour, BannerText);
        EXPECT_EQ(line.backColour, BannerBack);
        EXPECT_EQ(line.fontHeight, -12);
    }

    EXPECT_EQ(LivePenCount(), pensBefore);
    EXPECT_EQ(LiveBrushCount(), brushesBefore);
    EXPECT_EQ(GetTextColor(surface), colourBefore);
}

TEST_F(ViewTest, BannerWithOneLineIsOneRowHighAndWithoutHeadingsIsNotDrawn) {
    ASSERT_EQ(Layout({{0xC1, 0, "Noach"}, {0x81, 0, "Text"}}), 0);
    ClearTestSurfaceDrawings(surface);
    DrawLocationBanner(view);
    std::vector<Outline> outlines = Outlines(Drawings());
    ASSERT_EQ(outlines.size(), 5u);
    // 30 + 2 x 15 + 8 = 68 wide, one row of 15 above the bottom.
    ExpectRect(outlines[0].rect, 10 + (500 - 68) / 2, 1030 - 15 - 12, 10 + (500 - 68) / 2 + 68,
               1028);
    ASSERT_EQ(TextDrawings().size(), 1u);
    EXPECT_EQ(TextDrawings()[0].y, 1030 - 15 - 12 + 5);

    ASSERT_EQ(Layout({{0x81, 0, "Text"}}), 0);
    ClearTestSurfaceDrawings(surface);
    DrawLocationBanner(view);
    EXPECT_TRUE(Drawings().empty());
}

TEST_F(ViewTest, ABannerLineWiderThanTheViewIsCutToWhatFitsInsideTheFrames) {
    MakeView(60, 400);
    ASSERT_EQ(Layout({{0xCC, 0, "Beraishis - Genesis"}, {0x81, 0, "Text"}}), 0);
    ClearTestSurfaceDrawings(surface);
    DrawLocationBanner(view);
    std::vector<Outline> outlines = Outlines(Drawings());
    ASSERT_EQ(outlines.size(), 5u);
    ExpectRect(outlines[0].rect, 10, 430 - 15 - 12, 70, 428); // cut to the view's width
    std::vector<SurfaceDrawing> lines = TextDrawings();
    ASSERT_EQ(lines.size(), 1u);
    // Inside the frames the box is 50 wide: 8 characters of 6, centred.
    EXPECT_EQ(Narrow(lines[0].text), "Beraishi");
    EXPECT_EQ(lines[0].x, 15 + (50 - 48) / 2);
    EXPECT_LE(lines[0].rect.right, 70 - 5) << "inside the frames";
}

} // namespace
