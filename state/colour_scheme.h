// The colours the reader draws its own parts in: the day's, as it has always looked, and the
// night's, light on dark. Printing and the clipboard always take the day's; the screen takes the
// night's while Night Colors is on.
#pragma once

#include "platform/bars/toolbar.h"
#include "platform/system/types.h"

struct ColourScheme {
    COLORREF Background; // the article view, the index list
    COLORREF Text;       // body text
    COLORREF Heading;    // the large bold headings, drawn blue by day
    COLORREF Rule;
    COLORREF HighlightText; // the search match
    COLORREF HighlightBack;
    COLORREF SelectionText; // a passage selected with the mouse
    COLORREF SelectionBack;
    COLORREF SpokenText; // the sentence Read Aloud is speaking
    COLORREF SpokenBack;
    COLORREF BannerText; // the location banner, inside its three frames
    COLORREF BannerBack;
    COLORREF BannerFrames[3]; // outer, middle, inner
    COLORREF Link;            // the about box's web link
    COLORREF Strip;           // the toolbar's background; CLR_DEFAULT for the desktop's own
    bool Dark; // light on dark: the index's markers are drawn light, the window erased first
};

inline constexpr ColourScheme DayColours{
    RGB(255, 255, 255),
    RGB(0, 0, 0),
    RGB(0, 0, 255),
    RGB(0, 0, 0),
    RGB(0, 0, 255),
    RGB(255, 255, 0),
    RGB(255, 255, 255),
    RGB(51, 102, 204),
    RGB(255, 255, 255),
    RGB(0, 110, 80),
    RGB(255, 0, 0),
    RGB(255, 255, 0),
    {RGB(255, 0, 0), RGB(255, 255, 255), RGB(0, 0, 255)},
    RGB(0, 0, 255),
    CLR_DEFAULT,
    false,
};

inline constexpr ColourScheme NightColours{
    RGB(30, 30, 30),
    RGB(230, 230, 230),
    RGB(140, 180, 255),
    RGB(154, 154, 154),
    RGB(30, 30, 30),
    RGB(232, 197, 71),
    RGB(255, 255, 255),
    RGB(47, 95, 159),
    RGB(20, 20, 20),
    RGB(110, 200, 160),
    RGB(255, 138, 128),
    RGB(58, 51, 0),
    {RGB(176, 48, 48), RGB(30, 30, 30), RGB(80, 112, 208)},
    RGB(140, 180, 255),
    RGB(43, 43, 43),
    true,
};

// The text colour a style asks for (StyledTextColor's black or blue), in the scheme.
COLORREF SchemeTextColour(const ColourScheme& scheme, COLORREF dayColour);

// The scheme of the screen: the night's while Night Colors is on.
const ColourScheme& ScreenColours();

// Relative luminance of a colour, 0 for black to 1 for white, and the contrast ratio of two
// colours, 1 to 21, as accessibility guidelines measure them.
double RelativeLuminance(COLORREF colour);
double ContrastRatio(COLORREF a, COLORREF b);
