// The night's colours: readable by the contrast ratios accessibility guidelines ask for, and what
// a view given them paints in; a view without them (a print job's) paints the day's.
#include "state/colour_scheme.h"
#include "view/paint.h"
#include "view_fixture.h"

namespace {

// The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminance, so white on black gives
// 1.05 / 0.05 = 21, the largest possible, and equal colours give 1.
TEST(ContrastRatio, KnownValues) {
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
    // The order of the two colours makes no difference: the lighter one goes on top of the
    // fraction whichever argument it is.
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(RGB(30, 30, 30), RGB(30, 30, 30)), 1.0);
    EXPECT_NEAR(ContrastRatio(RGB(0x76, 0x76, 0x76), RGB(255, 255, 255)), 4.54, 0.01);
    // Pure blue has a luminance of only 0.0722, so 1.05 / 0.1222 = 8.59. A formula that weighted
    // the three channels equally would fail here.
    EXPECT_NEAR(ContrastRatio(RGB(0, 0, 255), RGB(255, 255, 255)), 8.59, 0.01);
}

TEST(NightColours, EveryTextIsReadableOnItsBackground) {
    const ColourScheme& night = NightColours;
    const struct {
        const char* what;
        COLORREF text;
        COLORREF back;
        // The lowest ratio accepted for the pair: 7 for body text, which is read at length, and
        // 4.5 for the rest.
        double least;
    } pairs[] = {
        {"body text", night.Text, night.Background, 7.0},
        {"headings", night.Heading, night.Background, 4.5},
        {"link", night.Link, night.Background, 4.5},
        {"rule", night.Rule, night.Background, 4.5},
        {"search match", night.HighlightText, night.HighlightBack, 4.5},
        {"selection", night.SelectionText, night.SelectionBack, 4.5},
        {"banner", night.BannerText, night.BannerBack, 4.5},
    };
    for (const auto& pair : pairs) {
        EXPECT_GE(ContrastRatio(pair.text, pair.back), pair.least) << pair.what;
    }
    EXPECT_GE(ContrastRatio(DayColours.SelectionText, DayColours.SelectionBack), 4.5);
    EXPECT_TRUE(night.Dark);
    EXPECT_FALSE(DayColours.Dark);
}

TEST_F(ViewTest, AViewPaintsInItsSchemeAndWithoutOneInTheDays) {
    ASSERT_EQ(Layout({{0xCC, 0, "Heading"}, {0xC7, 0xC5, ""}, {0x81, 0, "Body text"}}), 0);
    // The cast gives both list elements one type; a bare nullptr beside a pointer would leave the
    // loop's list without a type.
    for (const ColourScheme* scheme : {&NightColours, static_cast<const ColourScheme*>(nullptr)}) {
        const ColourScheme& expected = scheme ? *scheme : DayColours;
        view->Colours = scheme;
        // Offsets count from the start of the article's text, and the end is exclusive: 1 to 3
        // within "Heading" covers "ea".
        view->HighlightStart = static_cast<WORD>(view->Lines[0].Offset + 1);
        view->HighlightEnd = static_cast<WORD>(view->Lines[0].Offset + 3);
        // Drawings pile up on the surface, so without this the second pass would find the first
        // pass's five in front of its own.
        ClearTestSurfaceDrawings(surface);
        ASSERT_EQ(PaintView(view, 1), 0);
        const auto& drawings = Drawings();
        // The erase, the heading, the rule, the body and last the match, painted over the finished
        // rows. Gap rows draw nothing.
        ASSERT_EQ(drawings.size(), 5u);
        EXPECT_EQ(drawings[0].fillColour, expected.Background);
        EXPECT_EQ(drawings[1].textColour, expected.Heading);
        EXPECT_EQ(drawings[2].fillColour, expected.Rule);
        EXPECT_EQ(drawings[2].penColour, expected.Rule);
        EXPECT_EQ(drawings[3].textColour, expected.Text);
        EXPECT_EQ(drawings[3].backColour, expected.Background);
        EXPECT_EQ(Narrow(drawings[4].text), "ea");
        EXPECT_EQ(drawings[4].textColour, expected.HighlightText);
        EXPECT_EQ(drawings[4].backColour, expected.HighlightBack);
    }
}

// The sentence read aloud has a colour of its own in both schemes: it stands out from the page
// by 3:1, its text is readable on it, and it is neither the search match nor the selection.
TEST_F(ViewTest, TheSpokenSentenceIsPaintedInItsOwnColours) {
    ASSERT_EQ(Layout({{0x81, 0, "One. Two."}}), 0);
    for (const ColourScheme* scheme : {&DayColours, &NightColours}) {
        // The band only has to be noticed against the page, so 3:1 is enough; the words on it need
        // the 4.5:1 of text.
        EXPECT_GE(ContrastRatio(scheme->SpokenBack, scheme->Background), 3.0);
        EXPECT_GE(ContrastRatio(scheme->SpokenText, scheme->SpokenBack), 4.5);
        EXPECT_NE(scheme->SpokenBack, scheme->HighlightBack);
        EXPECT_NE(scheme->SpokenBack, scheme->SelectionBack);

        view->Colours = scheme;
        // In "One. Two." the second sentence starts at 5, after the space, and ends before 9, its
        // full stop included.
        view->SpokenStart = static_cast<WORD>(view->Lines[0].Offset + 5);
        view->SpokenEnd = static_cast<WORD>(view->Lines[0].Offset + 9);
        ClearTestSurfaceDrawings(surface);
        ASSERT_EQ(PaintView(view, 0), 0);
        const auto& drawings = Drawings();
        ASSERT_EQ(drawings.size(), 2u);
        EXPECT_EQ(Narrow(drawings[1].text), "Two.");
        EXPECT_EQ(drawings[1].textColour, scheme->SpokenText);
        EXPECT_EQ(drawings[1].backColour, scheme->SpokenBack);
    }
}

} // namespace
