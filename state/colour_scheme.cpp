/*
 * Picks the colours for the screen from the night flag and measures how well two colours stand
 * apart.
 */
#include "state/colour_scheme.h"
#include "state/app_settings.h"

#include <algorithm>
#include <cmath>

namespace {

// Undoes the sRGB curve of one channel, from 0-255 to 0-1.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

COLORREF SchemeTextColour(const ColourScheme& scheme, COLORREF dayColour) {
    return dayColour == DayColours.Heading ? scheme.Heading : scheme.Text;
}

const ColourScheme& ScreenColours() {
    return (AppSettings.TransientFlags & NightColorsShown) ? NightColours : DayColours;
}

double RelativeLuminance(COLORREF colour) {
    // A COLORREF keeps red in its lowest byte, then green, then blue.
    return 0.2126 * Linear(colour & 0xFF) + 0.7152 * Linear((colour >> 8) & 0xFF) +
           0.0722 * Linear((colour >> 16) & 0xFF);
}

double ContrastRatio(COLORREF a, COLORREF b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black on white gives 1.05 / 0.05 = 21; the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
