// A surface's colours, mode and capabilities, and the filled and outlined rectangles.
#include "platform/qt/drawing/surface_internal.h"

#include <cstdint>

// Reads and changes the drawing state kept on a surface, and passes filled, outlined and dotted
// rectangles on to the surface's own drawing methods. The setters hand back the previous value so
// that a caller can restore it, and text drawing later reads the colours and mode left here. A
// null surface is answered with 0, FALSE or 0xFFFFFFFF. Empty or inverted rectangles draw nothing
// yet count as success.
int GetDeviceCaps(HDC surface, int index) {
    if (!surface) {
        return 0;
    }
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return surface->Resolution();
    case HORZRES: return surface->Width();
    case VERTRES: return surface->Height();
    default: return 0;
    }
}

// Answers -1 for a zero denominator or a result outside int's range, which a caller can't tell
// from a true result of -1.
int MulDiv(int number, int numerator, int denominator) {
    if (denominator == 0) {
        return -1;
    }
    // Two int factors can need more than 32 bits: 100000 * 100000 is 10000000000.
    std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    // The sign is kept apart so that both signs round alike: for -7 * 1 / 2 the magnitude is 7, (7
    // + 1) / 2 is 4, and the result is -4.
    bool negative = (product < 0) != (denominator < 0);
    std::int64_t magnitude = product < 0 ? -product : product;
    std::int64_t divisor = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    // To the nearest whole unit, halves away from zero.
    std::int64_t quotient = (magnitude + divisor / 2) / divisor;
    std::int64_t rounded = negative ? -quotient : quotient;
    if (rounded > INT32_MAX || rounded < INT32_MIN) {
        return -1;
    }
    return static_cast<int>(rounded);
}

COLORREF SetTextColor(HDC surface, COLORREF colour) {
    if (!surface) {
        return 0xFFFFFFFF;
    }
    COLORREF previous = surface->textColour;
    // With only the low 24 bits kept, a colour set here can't be mistaken for the failure value
    // 0xFFFFFFFF.
    surface->textColour = colour & 0xFFFFFF;
    return previous;
}

COLORREF GetTextColor(HDC surface) {
    return surface ? surface->textColour : 0xFFFFFFFF;
}

COLORREF SetBkColor(HDC surface, COLORREF colour) {
    if (!surface) {
        return 0xFFFFFFFF;
    }
    COLORREF previous = surface->backColour;
    surface->backColour = colour & 0xFFFFFF;
    return previous;
}

int SetBkMode(HDC surface, int mode) {
    if (!surface || (mode != TRANSPARENT && mode != OPAQUE)) {
        return 0;
    }
    int previous = surface->backMode;
    surface->backMode = mode;
    return previous;
}

int FillRect(HDC surface, const RECT* rect, HBRUSH brush) {
    if (!surface || !rect || !brush || brush->kind != ObjectKind::Brush) {
        return 0;
    }
    if (rect->right > rect->left && rect->bottom > rect->top) {
        surface->FillArea(*rect, brush->colour);
    }
    return 1;
}

// A pen and a brush must both be selected, as their colours are read without a check.
BOOL Rectangle(HDC surface, int left, int top, int right, int bottom) {
    if (!surface) {
        return FALSE;
    }
    if (right > left && bottom > top) {
        surface->OutlineArea(RECT{left, top, right, bottom}, surface->selectedPen->colour,
                             surface->selectedBrush->colour);
    }
    return TRUE;
}

BOOL DrawFocusRect(HDC surface, const RECT* rect) {
    if (!surface || !rect) {
        return FALSE;
    }
    if (rect->right > rect->left && rect->bottom > rect->top) {
        surface->InvertDottedOutline(*rect);
    }
    return TRUE;
}

BOOL DeleteDC(HDC surface) {
    if (!surface) {
        return FALSE;
    }
    delete surface;
    return TRUE;
}
