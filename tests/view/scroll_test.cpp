// The scroll range, finding the row of a text offset, and the layout's failure paths.
#include "view_fixture.h"

namespace {

using ::testing::ElementsAre;

// The texts lie at offsets 2 to 4, 8 to 10 and 14 to 16, each followed by a zero and the next
// record's two bytes. Scroll rows 0, 2 and 4 show them, with gaps at 1 and 3.
const std::vector<Record> ThreeParagraphs = {{0x81, 0, "aaa"}, {0x81, 0, "bbb"}, {0x81, 0, "ccc"}};

// The height is filled from the end upwards. At 50, "ccc" and the gap above it take 40 and "bbb"
// would make 60, so the last screenful starts at row 3. When not even the last row fits, the
// result is TotalRows.
TEST_F(ViewTest, MaxScrollIsTheFirstRowOfTheLastScreenful) {
    struct {
        int height;
        int maxScroll;
    } cases[] = {
        {1000, 0}, // everything fits
        {100, 0},  // exactly: 5 rows of 20
        {60, 2},   // the last paragraph with the gap row before it
        {50, 3},   // the gap row above the last paragraph does not fit with the one before
        {20, 4},   // only the last row
        {10, 5},   // not even that
    };
    for (const auto& c : cases) {
        MakeView(500, c.height);
        ASSERT_EQ(Layout(ThreeParagraphs), 0);
        EXPECT_EQ(view->TotalRows, 5);
        EXPECT_EQ(view->MaxScroll, c.maxScroll) << "height " << c.height;
        EXPECT_EQ(ComputeMaxScroll(view), c.maxScroll);
    }
}

TEST_F(ViewTest, MaxScrollNeedsRows) {
    EXPECT_EQ(ComputeMaxScroll(view), -1);
    EXPECT_EQ(ComputeMaxScroll(nullptr), -1);
}

// The result tells whether a row was found, and the position goes into ScrollPos, cut to
// MaxScroll. Offset 5 is the zero just after "aaa" and still counts as its row. An offset in no
// row leaves ScrollPos as it was.
TEST_F(ViewTest, ScrollToTextOffsetFindsTheRow) {
    MakeView(500, 50); // MaxScroll 3
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    EXPECT_EQ(ScrollToTextOffset(view, 9), 1);
    EXPECT_EQ(view->ScrollPos, 2) << "second paragraph, after the first one's gap row";
    EXPECT_EQ(ScrollToTextOffset(view, 15), 1);
    EXPECT_EQ(view->ScrollPos, 3) << "row 4 lies beyond MaxScroll";
    EXPECT_EQ(ScrollToTextOffset(view, 5), 1) << "the end of a row belongs to it";
    EXPECT_EQ(view->ScrollPos, 0);
    view->ScrollPos = 1;
    EXPECT_EQ(ScrollToTextOffset(view, 7), 0) << "a record's layout byte is in no row";
    EXPECT_EQ(view->ScrollPos, 1);
}

// The row's Offset points at the label, 8, while its Count of 2 covers just "ab". Offset plus
// Count would end at 10 and miss offset 12, so the label and its space have to be added. The
// height of 20 keeps MaxScroll at 4, out of the way.
TEST_F(ViewTest, ScrollToTextOffsetReachesTheEndOfALabelledRow) {
    MakeView(500, 20);
    ASSERT_EQ(Layout({{0x81, 0, "aaa"}, {0x81, 0x40, "1. ab"}, {0x81, 0, "ccc"}}), 0);
    // "ab" lies at offsets 11 and 12, after the label "1." and its space.
    EXPECT_EQ(ScrollToTextOffset(view, 12), 1);
    EXPECT_EQ(view->ScrollPos, 2);
}

// The view starts with room for 2 entries. One step gives 130, too few for 200 rows, so a second
// is needed.
TEST_F(ViewTest, TableGrowsInStepsOf128) {
    MakeView(500, 1000, 12, 2);
    std::vector<Record> records(200, Record{0x01, 0, "row"});
    ASSERT_EQ(Layout(records), 0);
    EXPECT_EQ(view->LineCount, 200);
    EXPECT_EQ(view->LineCapacity, 2 + 128 + 128);
    EXPECT_EQ(view->Lines[199].Offset, 199 * 6 + 2);
    EXPECT_EQ(view->Lines[200].Style, 0);
}

TEST_F(ViewTest, GrowthFailureCutsTheTable) {
    MakeView(500, 1000, 10, 2);
    ASSERT_EQ(Layout({{0x81, 0, "aaa"}, {0x81, 0, "bbb"}}), 0);
    const ArticleText* laidOut = view->Text;
    // Made before allocations are made to fail, so the failure hits the growth of the table and
    // not this text. Its four rows need more than the two entries there are.
    ArticleText* longer = MakeArticle(std::vector<Record>(4, Record{0x81, 0, "ccc"}));

    FailAllocationsAfter(0);
    EXPECT_EQ(LayoutArticle(view, longer, false), LayoutOutOfMemory);
    AllowAllAllocations();

    EXPECT_EQ(view->Lines[2].Style, 0) << "the table ends where it could not grow";
    EXPECT_EQ(view->Lines[1].Offset, 8) << "the entries made so far stay";
    EXPECT_EQ(view->LineCount, 2);
    EXPECT_EQ(view->Text, laidOut) << "the new text is not taken";
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    EXPECT_EQ(metrics.tmHeight, 20) << "the surface's font is put back";
    // The failed layout did not take the text, so it is still the test's to free.
    FreeMemory(longer);
}

// A failed layout leaves the text with the caller, which is why the same pointer can be passed
// again.
TEST_F(ViewTest, NoMemoryForAFirstTable) {
    MakeView(500, 1000, 12, 0);
    ArticleText* text = MakeArticle({{0x81, 0, "text"}});
    FailAllocationsAfter(0);
    EXPECT_EQ(LayoutArticle(view, text, true), LayoutOutOfMemory);
    AllowAllAllocations();
    EXPECT_EQ(view->Text, nullptr);
    EXPECT_EQ(LayoutArticle(view, text, true), 0) << "and it works once memory is back";
}

TEST_F(ViewTest, RefusedArticleKeepsThePreviousOne) {
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    const ArticleText* laidOut = view->Text;
    view->HighlightStart = 3;
    view->HighlightEnd = 4;

    // This array is on the stack, so a refused text must not be freed by the view.
    BYTE empty[] = {0, 0, 0, 0};
    EXPECT_EQ(LayoutArticle(view, empty, true), LayoutRefused);
    EXPECT_EQ(Layout({{0x81, 0, ""}, {0x81, 0, "text"}}), LayoutRefused)
        << "a first text record without text";

    // The old text and its entries survive, but the highlight and TotalRows are cleared before the
    // refusal, so after one TotalRows no longer agrees with LineCount.
    EXPECT_EQ(view->Text, laidOut);
    EXPECT_EQ(view->LineCount, 3);
    EXPECT_EQ(view->HighlightStart, 0);
    EXPECT_EQ(view->HighlightEnd, 0);
    EXPECT_EQ(view->TotalRows, 0);
}

// With no new text the last argument decides about the old one: false leaves it in the view, true
// lets it go.
TEST_F(ViewTest, LayoutWithoutText) {
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    EXPECT_EQ(LayoutArticle(view, nullptr, false), LayoutNoText);
    EXPECT_NE(view->Text, nullptr);
    EXPECT_EQ(LayoutArticle(view, nullptr, true), LayoutNoText);
    EXPECT_EQ(view->Text, nullptr);
    EXPECT_EQ(LayoutArticle(nullptr, nullptr, true), -1);
}

// The last argument would normally let the old text go. Here old and new are the same pointer, and
// freeing it would leave the rows pointing into released memory.
TEST_F(ViewTest, RelayingTheOwnTextKeepsIt) {
    ASSERT_EQ(Layout(ThreeParagraphs), 0);
    EXPECT_EQ(LayoutArticle(view, view->Text, true), 0);
    EXPECT_THAT(Rows(), ElementsAre("aaa", "bbb", "ccc"));
}

// Sizes are checked before anything is stored, so a refused call leaves the width at 500. At 80
// ten characters fit, and the single row becomes two.
TEST_F(ViewTest, ResizeLaysOutAgain) {
    ASSERT_EQ(Layout({{0x81, 0, "aaaa bbbb cccc"}}), 0);
    EXPECT_EQ(ResizeReaderView(view, 0, 100), ResizeNotPositive);
    EXPECT_EQ(ResizeReaderView(view, 80, -1), ResizeNotPositive);
    EXPECT_EQ(view->Width, 500);
    EXPECT_EQ(ResizeReaderView(nullptr, 80, 100), -1);

    EXPECT_EQ(ResizeReaderView(view, 80, 100), 0);
    EXPECT_EQ(view->Height, 100);
    EXPECT_THAT(Rows(), ElementsAre("aaaa bbbb", "cccc"));
}

} // namespace
