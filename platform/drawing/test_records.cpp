/*
 * Derives the fixed font metrics of the test surfaces from one character height and starts their
 * drawing records. TestTextDrawing builds on TestDrawing and leaves the colours at zero for the
 * caller to fill.
 */
#include "platform/drawing/test_records.h"

namespace {

// Integer arithmetic: a cell height of 21 gives 84 / 5 = 16.
LONG CharacterHeight(const LOGFONTW& font) {
    return font.lfHeight < 0 ? -font.lfHeight : font.lfHeight > 0 ? font.lfHeight * 4 / 5 : 16;
}

} // namespace

int TestFontAdvance(const LOGFONTW& font) {
    return static_cast<int>(CharacterHeight(font) / 2 + (font.lfWeight >= 600 ? 1 : 0));
}

// descentDivisor must not be 0; an lfHeight of -20 with a divisor of 4 gives a descent of 5 and a
// height of 25.
TEXTMETRICW TestFontMetrics(const LOGFONTW& font, int descentDivisor) {
    const LONG c = CharacterHeight(font);
    TEXTMETRICW metrics{};
    metrics.tmAscent = c;
    metrics.tmDescent = c / descentDivisor;
    metrics.tmHeight = c + c / descentDivisor;
    metrics.tmInternalLeading = c / descentDivisor;
    metrics.tmExternalLeading = 0;
    metrics.tmAveCharWidth = TestFontAdvance(font);
    metrics.tmMaxCharWidth = c;
    metrics.tmWeight = font.lfWeight != 0 ? font.lfWeight : FW_NORMAL;
    return metrics;
}

SurfaceDrawing TestDrawing(SurfaceDrawing::Kind kind, const RECT& rect) {
    SurfaceDrawing drawing;
    drawing.kind = kind;
    drawing.rect = rect;
    return drawing;
}

SurfaceDrawing TestTextDrawing(const LOGFONTW& font, const WCHAR* text, int count, int x, int y,
                               const RECT* clip) {
    SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Text, clip ? *clip : RECT{});
    drawing.x = x;
    drawing.y = y;
    // The count must be the real length: -1 would turn into a huge size here.
    drawing.text.assign(text, static_cast<std::size_t>(count));
    drawing.fontHeight = font.lfHeight;
    drawing.fontWeight = font.lfWeight;
    return drawing;
}
