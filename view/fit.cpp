// How much of a run of characters fits a width.
//
// Only as much of the run is widened and measured as could fit: first twice as many characters as
// the font's average advance fills the width with, then twice that while every one of them fits.
// Advances add up, so the answer is the one the whole run would give, and a row of a long
// paragraph costs about its own length rather than the length of the paragraph left after it.
#include "platform/drawing/surface.h"
#include "view/reader_view.h"
#include "view/widen.h"

#include <algorithm>

namespace {

// How many of the first `count` characters fit `width`, and their extent; false when the
// widening buffer cannot be had.
bool MeasurePrefix(HDC surface, const BYTE* text, int count, int width, int& fit, SIZE& extent) {
    int length = 0;
    const WCHAR* wide = WidenText(text, count, &length);
    if (!wide) {
        return false;
    }
    GetTextExtentExPointW(surface, wide, length, width, &fit, nullptr, nullptr);
    GetTextExtentExPointW(surface, wide, fit, width, nullptr, nullptr, &extent);
    return true;
}

int FirstGuess(HDC surface, int width, int count) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    long long average = std::max<long long>(metrics.tmAveCharWidth, 1);
    long long guess = std::max(width, 0) / average * 2 + 8;
    return static_cast<int>(std::min<long long>(guess, count));
}

} // namespace

void MeasureFit(HDC surface, const BYTE* text, int* width, int* count) {
    int limit = std::max(*count, 0);
    int measured = FirstGuess(surface, *width, limit);
    int fit = 0;
    SIZE extent{0, 0};
    while (MeasurePrefix(surface, text, measured, *width, fit, extent) && fit == measured &&
           measured < limit) {
        measured = measured > limit - measured ? limit : measured * 2;
    }
    *count = fit;
    *width = extent.cx;
}
