// Rule records: their length, alignment and gap rows.
#include "view_fixture.h"

namespace {

struct RuleCase {
    BYTE style;
    BYTE layout;
    int length;
    int x; // from the view's left edge
};

class RuleLayout : public ViewTest, public testing::WithParamInterface<RuleCase> {};

// The text "before" and its closing zero take 7 bytes from offset 2, and the rule's own style and
// layout bytes 2 more. The gap after "before" is always there; the rule adds another if its style
// has bit 0x80.
TEST_P(RuleLayout, LengthAndPlace) {
    const RuleCase& c = GetParam();
    ASSERT_EQ(Layout({{0x81, 0, "before"}, {c.style, c.layout, ""}, {0x81, 0, "after"}}), 0);
    ASSERT_EQ(view->LineCount, 3);
    const LineEntry& rule = view->Lines[1];
    EXPECT_EQ(rule.LineWidth, c.length);
    EXPECT_EQ(rule.X, ViewLeft + c.x);
    EXPECT_EQ(rule.Count, 0);
    EXPECT_EQ(rule.Offset, 2 + 7 + 2) << "the rule's empty text";
    EXPECT_EQ(rule.RowHeight, 20);
    EXPECT_EQ(rule.Style, c.style);
    EXPECT_EQ(view->TotalRows, 3 + 1 + ((c.style & 0x80) ? 1 : 0));
}

// Up to 0xA0 the layout byte is a length in units. Above that it is a percentage of the width, two
// for each step: 0xC5 is 197, and (197 - 160) x 2 = 74, or 370 of 500. 0xFF gives 190 percent and
// is cut to 500.
INSTANTIATE_TEST_SUITE_P(Lengths, RuleLayout,
                         testing::Values(RuleCase{0xC7, 0xC5, 370, 65},  // 74 percent, centred
                                         RuleCase{0xC7, 0xD2, 500, 0},   // exactly the full width
                                         RuleCase{0xC7, 0xFF, 500, 0},   // 190 percent, cut
                                         RuleCase{0x47, 0xA0, 160, 170}, // units, no gap
                                         RuleCase{0xA7, 0x50, 80, 420},  // right-aligned
                                         RuleCase{0x8F, 0x0A, 10, 0},    // 0x0F is a rule
                                         RuleCase{0xE7, 0x10, 16, 0}));  // 0x60 acts as left

// The gap bit of such a rule is ignored too: the three rows are "before", its gap and "after".
TEST_F(ViewTest, RuleOfLengthZeroOccupiesNothing) {
    ASSERT_EQ(Layout({{0x81, 0, "before"}, {0xC7, 0, ""}, {0x81, 0, "after"}}), 0);
    EXPECT_EQ(view->LineCount, 2);
    EXPECT_EQ(view->TotalRows, 3);
}

// The rule follows the heading's large font, hence 25.
TEST_F(ViewTest, RuleTakesTheHeightOfTheCurrentFont) {
    ASSERT_EQ(Layout({{0xCC, 0, "Big"}, {0xC7, 0xC5, ""}, {0x81, 0, "after"}}), 0);
    EXPECT_EQ(view->Lines[1].RowHeight, 25);
    EXPECT_EQ(view->Lines[2].RowHeight, 20) << "and does not change the font";
}

// No text has set a font yet, so the rule gets the 20 of an ordinary row at 12 points.
TEST_F(ViewTest, ArticleMayStartWithARule) {
    ASSERT_EQ(Layout({{0xC7, 0xC5, ""}, {0x81, 0, "text"}}), 0);
    EXPECT_EQ(view->LineCount, 2);
    EXPECT_EQ(view->Lines[0].RowHeight, 20);
}

} // namespace
