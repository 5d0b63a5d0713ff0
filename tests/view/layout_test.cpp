// Breaking paragraphs into rows: fits, breaks, labels, gap rows.
#include "view_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Bit 0x80 of a style asks for an empty gap row after the paragraph. Gap rows have no entry in
// Lines but do count in TotalRows: two text rows and one gap make 3. Offset 2 skips the record's
// style and layout bytes.
TEST_F(ViewTest, ParagraphNarrowerThanTheViewIsOneRow) {
    ASSERT_EQ(Layout({{0x81, 0, "Hello world"}, {0x81, 0, "Next"}}), 0);
    ASSERT_EQ(view->LineCount, 2);
    const LineEntry& first = view->Lines[0];
    EXPECT_EQ(first.Offset, 2);
    EXPECT_EQ(first.Count, 11);
    EXPECT_EQ(first.X, ViewLeft);
    EXPECT_EQ(first.LineWidth, 88);
    EXPECT_EQ(first.RowHeight, 20);
    EXPECT_EQ(first.LabelWidth, 0);
    EXPECT_EQ(first.Style, 0x81) << "a paragraph's last row keeps its gap bit";
    EXPECT_EQ(view->Lines[1].Style, 0x01) << "but the article's last row never has a gap";
    EXPECT_EQ(view->Lines[2].Style, 0) << "terminator";
    EXPECT_EQ(view->TotalRows, 3);
}

struct BreakCase {
    const char* name;
    int width;
    const char* text;
    std::vector<std::string> rows;
};

class RowBreaking : public ViewTest, public testing::WithParamInterface<BreakCase> {};

// Both reasons for dropping the gap bit meet here: the earlier rows are not the last of their
// paragraph, and the final row is the last of the article. Without gap rows TotalRows equals
// LineCount.
TEST_P(RowBreaking, RowsAreAsExpected) {
    const BreakCase& c = GetParam();
    MakeView(c.width, 1000);
    ASSERT_EQ(Layout({{0x81, 0, c.text}}), 0);
    EXPECT_THAT(Rows(), ElementsAreArray(c.rows));
    for (int i = 0; i < view->LineCount; ++i) {
        const LineEntry& entry = view->Lines[i];
        EXPECT_EQ(entry.LineWidth, 8 * entry.Count) << "row " << i;
        EXPECT_EQ(entry.Style, 0x01) << "row " << i;
    }
    EXPECT_EQ(view->TotalRows, view->LineCount);
}

// A break at a space drops the space, while a break after a hyphen keeps the hyphen on the upper
// row: "is well-kn" fits, so the row ends at "is well-". A word without a break is cut at the fit.
// When nothing fits, one character is still taken, or the layout would never advance. In 24 units
// "-ab" fits; breaking after the leading hyphen would leave it alone on a row.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowBreaking,
    testing::Values(
        // Ten characters fit in 80 units.
        BreakCase{"AtASpace", 80, "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
        BreakCase{"AfterAHyphen", 80, "is well-known", {"is well-", "known"}},
        BreakCase{"FitEndingAtASpace", 80, "abcdefghij klm", {"abcdefghij", "klm"}},
        BreakCase{"WordWiderThanTheView", 80, "abcdefghijklmnop qr", {"abcdefghij", "klmnop qr"}},
        BreakCase{"OneCharacterFits", 8, "ab cd", {"a", "b", "c", "d"}},
        BreakCase{"NoCharacterFits", 5, "ab c", {"a", "b", "c"}},
        BreakCase{"HyphenAtTheStartIsNoBreak", 24, "-abcd", {"-ab", "cd"}}),
    [](const testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

// A record that yields no row must not add its gap either, although its style has the gap bit. The
// count is "first", one gap and "last".
TEST_F(ViewTest, EmptyAndAllSpaceRecordsMakeNoRows) {
    ASSERT_EQ(Layout({{0x81, 0, "first"}, {0x81, 0, ""}, {0x81, 0, "   "}, {0x81, 0, "last"}}), 0);
    EXPECT_THAT(Rows(), ElementsAre("first", "last"));
    EXPECT_EQ(view->TotalRows, 3) << "one gap row after the first paragraph only";
}

TEST_F(ViewTest, SpacesAroundABreakAreNotDrawn) {
    MakeView(80, 1000);
    ASSERT_EQ(Layout({{0x81, 0, "aaaa bbbb c"}}), 0);
    ASSERT_EQ(view->LineCount, 2);
    // Counted from the text's start, the second space is at 9 and "c" at 10. The 2 is for the
    // record's style and layout bytes.
    EXPECT_EQ(view->Lines[1].Offset, 2 + 10) << "the next row starts at the next non-space";
}

// The label takes 16 of the 200 units, which leaves 184 for the body. Count and LineWidth describe
// the body, while Offset still points at the label, so code that turns an offset into a place in
// the row has to allow for the label between them. The second record begins with a space, which
// marks it as a continuation.
TEST_F(ViewTest, NumberedListLabelHangsBeforeTheText) {
    MakeView(200, 1000);
    ASSERT_EQ(Layout({{0x81, 0x40, "1. Belief in G-d - Do not worship idols"},
                      {0x81, 0x40, " continued here"}}),
              0);
    ASSERT_EQ(view->LineCount, 3);
    const LineEntry& first = view->Lines[0];
    EXPECT_EQ(first.Offset, 2) << "points at the label";
    EXPECT_EQ(first.LabelWidth, 16) << "level 1: one maximum character width";
    EXPECT_EQ(first.X, ViewLeft + 16);
    EXPECT_EQ(first.Count, 22) << "184 units hold 23 characters, broken at the space";
    EXPECT_EQ(RowText(*view, first), "Belief in G-d - Do not");
    // The gap bit moves to the paragraph's last row, so no gap opens inside the item.
    EXPECT_EQ(first.Style, 0x01);

    const LineEntry& second = view->Lines[1];
    EXPECT_EQ(RowText(*view, second), "worship idols");
    EXPECT_EQ(second.X, ViewLeft + 16);
    EXPECT_EQ(second.LabelWidth, 0);
    EXPECT_EQ(second.Style, 0x81);

    const LineEntry& continuation = view->Lines[2];
    EXPECT_EQ(continuation.LabelWidth, 0) << "a continuation has no label";
    EXPECT_EQ(continuation.X, ViewLeft + 16) << "and keeps the running indent";
    EXPECT_EQ(RowText(*view, continuation), "continued here");
}

// The top two bits of the layout byte give the level, 3 in both records, and the low bits the
// indent: 5 in 0xC5 and 9 in 0xC9. That puts the rows at 37 and 41. The continuation has no label
// but keeps the 32 units of the label area.
TEST_F(ViewTest, HangingLevelsWidenTheAreaAndIndentsAddUp) {
    ASSERT_EQ(Layout({{0x81, 0xC5, "iii. third level"}, {0x81, 0xC9, " deeper by four"}}), 0);
    ASSERT_EQ(view->LineCount, 2);
    EXPECT_EQ(view->Lines[0].LabelWidth, 32) << "(3 + 1) * 16 / 2";
    EXPECT_EQ(view->Lines[0].X, ViewLeft + 5 + 32);
    EXPECT_EQ(view->Lines[1].X, ViewLeft + 5 + 32 + 4);
}

// Bits 0x60 of the style choose the side: 0x20 right, 0x40 centre. "right" is 5 x 8 = 40 wide and
// "centre" 6 x 8 = 48. For a right-aligned row the indent is taken from the right edge.
TEST_F(ViewTest, AlignmentPlacesRowsAndIndents) {
    ASSERT_EQ(Layout({{0x21, 3, "right"}, {0x41, 0, "centre"}, {0x61, 7, "acts left"}}), 0);
    EXPECT_EQ(view->Lines[0].X, ViewLeft + 500 - 40 - 3) << "kept 3 from the right edge";
    EXPECT_EQ(view->Lines[1].X, ViewLeft + (500 - 48) / 2);
    EXPECT_EQ(view->Lines[2].X, ViewLeft + 7) << "0x60 is left aligned";
}

// In a view narrower than one character every row is forced; whatever its alignment, it starts
// at the view's left edge, not before it.
TEST_F(ViewTest, ForcedRowsStartAtTheLeftEdge) {
    // Each two-letter record gives two rows of one character, 8 wide in a view of 5. Unclamped,
    // the right-aligned rows would start at 5 - 8 - 3 = -6 from the edge.
    MakeView(5, 1000);
    ASSERT_EQ(Layout({{0x21, 3, "ab"}, {0x41, 0, "cd"}, {0x61, 7, "ef"}, {0x01, 0, "gh"}}), 0);
    ASSERT_EQ(view->LineCount, 8);
    for (int i = 0; i < view->LineCount; ++i) {
        EXPECT_EQ(view->Lines[i].X, ViewLeft) << "row " << i;
    }
}

// Bit 0x04 means large, 0x02 small and 0x08 bold. On this surface a character is half the font
// height wide, and a row is the height plus a quarter of it: 20 gives 10 + 1 for bold and a row of
// 25, 12 gives 6 and 15.
TEST_F(ViewTest, StylesPickTheirFontAndRowHeight) {
    ASSERT_EQ(Layout({{0xCC, 0, "Heading"}, {0x02, 0, "small"}, {0x89, 0, "bold"}}), 0);
    // 12 points: large 15 (20 units), small 9 (12 units); bold advances one more.
    EXPECT_EQ(view->Lines[0].RowHeight, 25);
    EXPECT_EQ(view->Lines[0].LineWidth, 7 * 11);
    EXPECT_EQ(view->Lines[0].X, ViewLeft + (500 - 77) / 2);
    EXPECT_EQ(view->Lines[1].RowHeight, 15);
    EXPECT_EQ(view->Lines[1].LineWidth, 5 * 6);
    EXPECT_EQ(view->Lines[2].RowHeight, 20);
    EXPECT_EQ(view->Lines[2].LineWidth, 4 * 9);
}

// Fonts are looked up by style bits that include bit 0, although that bit changes nothing in the
// font. The live count shows that both fonts outlast the layout.
TEST_F(ViewTest, KeysDifferingInBitZeroGetTwoIdenticalFonts) {
    int before = LiveFontCount();
    ASSERT_EQ(Layout({{0x81, 0, "one"}, {0x80, 0, "two"}}), 0);
    EXPECT_EQ(LiveFontCount() - before, 2);
    EXPECT_EQ(view->Lines[0].RowHeight, view->Lines[1].RowHeight);
    EXPECT_EQ(view->Lines[0].LineWidth, view->Lines[1].LineWidth);
}

TEST_F(ViewTest, DefaultSizesWithoutAChosenSize) {
    // A size of 0 means that none was chosen. Points become units by 4/3, rounded: 20 gives 27 and
    // 14 gives 19. The row then adds a whole quarter, 6 and 4.
    MakeView(500, 1000, 0);
    ASSERT_EQ(Layout({{0x81, 0, "x"}, {0x84, 0, "x"}, {0x82, 0, "x"}}), 0);
    EXPECT_EQ(view->Lines[0].RowHeight, 20) << "the platform's default height";
    EXPECT_EQ(view->Lines[1].RowHeight, 27 + 6) << "20 points";
    EXPECT_EQ(view->Lines[2].RowHeight, 19 + 4) << "14 points";
}

TEST_F(ViewTest, LayoutPutsBackTheSurfaceFont) {
    // 30 points give fonts at least 40 high, so a font left selected could not pass for the
    // default in the check below.
    MakeView(500, 1000, 30);
    ASSERT_EQ(Layout({{0x81, 0, "x"}, {0xCC, 0, "y"}}), 0);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    EXPECT_EQ(metrics.tmHeight, 20) << "the surface's own default font again";
}

} // namespace
