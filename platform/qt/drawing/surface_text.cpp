// Text metrics, measuring and drawing, shared by every kind of surface. A string's extent is the
// sum of its characters' whole-unit advances, with no kerning; drawing places every character at
// that sum, so a string drawn at x ends at x plus its measured extent.
#include "platform/drawing/text_placement.h"
#include "platform/qt/drawing/surface_internal.h"

#include <algorithm>

namespace {

// A negative count means the text ends at its first zero. A count of 0 returns before the text is
// read, so the text may then be null.
int LengthOf(const WCHAR* text, int count) {
    if (count >= 0) {
        return count;
    }
    int n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

int ExtentOf(const FontFace& face, const WCHAR* text, int count) {
    int extent = 0;
    for (int i = 0; i < count; ++i) {
        extent += face.Advance(text[i]);
    }
    return extent;
}

// Rectangles that don't overlap give an inverted result, which the caller must test for: spans 0
// to 10 and 20 to 30 give left 20 and right 10.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

} // namespace

BOOL GetTextMetricsW(HDC surface, TEXTMETRICW* metrics) {
    if (!surface || !metrics) {
        return FALSE;
    }
    *metrics = SelectedFace(*surface).metrics;
    return TRUE;
}

// The count includes the terminating zero, and so does the result: a five-letter name read with a
// count of 4 gives three letters, the zero and a result of 4.
int GetTextFaceW(HDC surface, int count, WCHAR* face) {
    if (!surface || !face || count <= 0) {
        return 0;
    }
    const std::u16string& name = SelectedFace(*surface).face;
    const int length = std::min(static_cast<int>(name.size()), count - 1);
    std::copy_n(name.begin(), length, face);
    face[length] = 0;
    return length + 1;
}

BOOL GetTextExtentExPointW(HDC surface, const WCHAR* text, int count, int maxExtent, int* fit,
                           int* widths, SIZE* size) {
    if (!surface || count < 0 || (count > 0 && !text) || widths) {
        return FALSE;
    }
    const FontFace& face = SelectedFace(*surface);
    int extent = 0;
    int fitting = 0;
    // Stops at the first character that would pass the limit: with advances of 7 and a limit of
    // 20, two characters fit at 14, as a third would reach 21.
    for (; fitting < count; ++fitting) {
        int next = extent + face.Advance(text[fitting]);
        if (next > maxExtent) {
            break;
        }
        extent = next;
    }
    if (fit) {
        *fit = fitting;
    }
    if (size) {
        // The size covers the whole string, not just the part that fits, so the sum carries on
        // from where the loop stopped.
        size->cx = extent + ExtentOf(face, text + fitting, count - fitting);
        size->cy = face.metrics.tmHeight;
    }
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC surface, const WCHAR* text, int count, SIZE* size) {
    if (!surface || !size || count < 0 || (count > 0 && !text)) {
        return FALSE;
    }
    const FontFace& face = SelectedFace(*surface);
    size->cx = ExtentOf(face, text, count);
    size->cy = face.metrics.tmHeight;
    return TRUE;
}

int DrawTextW(HDC surface, const WCHAR* text, int count, RECT* rect, UINT format) {
    if (!surface || !rect || (count != 0 && !text)) {
        return 0;
    }
    count = LengthOf(text, count);
    const FontFace& face = SelectedFace(*surface);
    int extent = ExtentOf(face, text, count);
    int height = face.metrics.tmHeight;

    const POINT origin = SingleLineOrigin(*rect, format, extent, height);
    const int x = origin.x;
    const int y = origin.y;

    // A null clip lets the characters and their background run past the rectangle.
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    RECT cell{x, y, x + extent, y + height};
    if (clip) {
        cell = Intersection(cell, *clip);
    }
    // The background is painted only in OPAQUE mode, and only where some of the cell is left after
    // clipping.
    bool filled = surface->backMode == OPAQUE && cell.right > cell.left && cell.bottom > cell.top;
    if (count > 0) {
        surface->DrawCharacters(face, surface->selectedFont->font, text, count, x, y, clip,
                                filled ? &cell : nullptr);
    }
    // With DT_VCENTER the height is measured from the top of the rectangle to the bottom of the
    // text: top 10, y 14 and height 12 give 16. An empty string draws nothing but is still
    // answered with a height.
    return (format & DT_VCENTER) ? y - rect->top + height : height;
}
