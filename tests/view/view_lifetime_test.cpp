// Making a view, changing its font, and releasing everything it owns.
#include "view/paint.h"
#include "view_fixture.h"

namespace {

// Follows a view from creation through font changes to release, on the fixture's test surface. A
// new view has a row table but no text and no font cache; the layout brings the text, and
// selecting styles fills the cache. Live font counts and forced allocation failures check that
// nothing is left behind.
TEST_F(ViewTest, NewViewHoldsItsRectangleFontAndTable) {
    EXPECT_EQ(view->Surface, surface);
    EXPECT_EQ(view->Left, ViewLeft);
    EXPECT_EQ(view->Top, ViewTop);
    EXPECT_EQ(view->Width, 500);
    EXPECT_EQ(view->Height, 1000);
    EXPECT_EQ(view->Font.FontSize, 12);
    EXPECT_EQ(view->LineCapacity, 100);
    EXPECT_EQ(view->Lines[0].Style, 0);
    EXPECT_EQ(view->Text, nullptr);
    EXPECT_EQ(view->FontCache, nullptr);
}

TEST_F(ViewTest, ViewCreationFailures) {
    FontChoice font{};
    EXPECT_EQ(CreateReaderView(nullptr, nullptr, font, 100), nullptr);
    FailAllocationsAfter(0);
    EXPECT_EQ(CreateReaderView(surface, nullptr, font, 100), nullptr);
    // The record is allocated first and the row table second. Letting one succeed gives a view
    // without a table, whose capacity of 0 keeps the two in step.
    FailAllocationsAfter(1);
    ReaderView* tableless = CreateReaderView(surface, nullptr, font, 100);
    AllowAllAllocations();
    ASSERT_NE(tableless, nullptr);
    EXPECT_EQ(tableless->Lines, nullptr);
    EXPECT_EQ(tableless->LineCapacity, 0);
    DestroyReaderView(tableless, true);
}

TEST_F(ViewTest, SetViewFontRemakesFontsLaysOutAndPaints) {
    ASSERT_EQ(Layout({{0xCC, 0, "Heading"}, {0x81, 0, "Body"}}), 0);
    int fonts = LiveFontCount();
    FontChoice larger{u"Serif", 24, 97};
    EXPECT_EQ(SetViewFont(view, larger), 0);
    EXPECT_EQ(LiveFontCount(), fonts) << "the old fonts are released";
    // 24 points are 24 * 96 / 72 = 32 units, and a row adds a quarter of that, 8.
    EXPECT_EQ(view->Lines[1].RowHeight, 32 + 8);
    ASSERT_FALSE(Drawings().empty());
    EXPECT_EQ(Drawings()[0].kind, SurfaceDrawing::Fill) << "painted with its background";
    EXPECT_EQ(SetViewFont(nullptr, larger), -1);
}

TEST_F(ViewTest, SetViewFontWithoutTextReportsTheLayout) {
    FontChoice larger{u"Serif", 24, 97};
    // The result is the layout's, not 0, but the new font is kept for the next article.
    EXPECT_EQ(SetViewFont(view, larger), 1);
    EXPECT_EQ(view->Font.FontSize, 24);
}

// Each call returns the font it replaces, so a style's font is seen only in the call after. 0xE1
// without bits 5 to 7 is 0x01, the same key.
TEST_F(ViewTest, StyleFontsComeFromTheCache) {
    HFONT original = SelectStyleFont(view, 0x81);
    HFONT keyOne = SelectStyleFont(view, 0x01);
    EXPECT_EQ(SelectStyleFont(view, 0xE1), keyOne) << "bits 5 to 7 are not part of the key";
    int fonts = LiveFontCount();
    EXPECT_EQ(SelectStyleFont(view, 0x0C | FontRequestSetsColour), keyOne);
    EXPECT_EQ(LiveFontCount(), fonts + 1);
    EXPECT_EQ(GetTextColor(surface), 0xFF0000u);
    SelectStyleFont(view, 0x1001 | FontRequestSetsColour);
    EXPECT_EQ(GetTextColor(surface), 0u);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    // 8 * 96 / 72 = 10.67, rounded to 11.
    EXPECT_EQ(metrics.tmAscent, 11) << "the 8-point print font";
    SelectObject(surface, original);
    EXPECT_EQ(SelectStyleFont(nullptr, 1), nullptr);
}

TEST_F(ViewTest, DestroyReleasesEverythingButMayKeepTheRecord) {
    ASSERT_EQ(Layout({{0xCC, 0, "Heading"}, {0x81, 0, "Body"}}), 0);
    EXPECT_GT(LiveFontCount(), fontsBefore);
    // With false the record stays readable and its pointers are null, so TearDown can destroy it
    // again with true.
    DestroyReaderView(view, false);
    EXPECT_EQ(LiveFontCount(), fontsBefore);
    EXPECT_EQ(view->Text, nullptr);
    EXPECT_EQ(view->Lines, nullptr);
    EXPECT_EQ(view->FontCache, nullptr);
    DestroyReaderView(nullptr, true);
}

} // namespace
