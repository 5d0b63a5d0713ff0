// Text drawn at a point, and a font's description read back.
#include "platform/qt/drawing/surface_internal.h"

#include <algorithm>
#include <cstring>

// Draws a run of characters at a point, after an optional fill of the caller's rectangle, which
// has to come first or it would cover the text. The characters' background cell is as wide as
// their summed advances and is cut to the rectangle when clipping is asked for. A font's
// description is read back by copying it whole into the caller's buffer.
BOOL ExtTextOutW(HDC surface, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT count, const INT* widths) {
    if (!surface || widths || (count != 0 && !text) || ((options & ETO_CLIPPED) && !rect)) {
        return FALSE;
    }
    if ((options & ETO_OPAQUE) && rect) {
        surface->FillArea(*rect, surface->backColour);
    }
    // Without text the call still serves to fill a rectangle.
    if (count == 0) {
        return TRUE;
    }
    const FontFace& face = SelectedFace(*surface);
    int extent = 0;
    for (UINT i = 0; i < count; ++i) {
        extent += face.Advance(text[i]);
    }
    RECT cell{x, y, x + extent, y + face.metrics.tmHeight};
    const RECT* clip = (options & ETO_CLIPPED) ? rect : nullptr;
    if (clip) {
        cell = RECT{std::max(cell.left, clip->left), std::max(cell.top, clip->top),
                    std::min(cell.right, clip->right), std::min(cell.bottom, clip->bottom)};
    }
    bool filled = surface->backMode == OPAQUE && !(options & ETO_OPAQUE) &&
                  cell.right > cell.left && cell.bottom > cell.top;
    surface->DrawCharacters(face, surface->selectedFont->font, text, static_cast<int>(count), x, y,
                            clip, filled ? &cell : nullptr);
    return TRUE;
}

// A larger buffer is accepted, but only the first sizeof(LOGFONTW) bytes are written.
int GetObjectW(HGDIOBJ object, int size, void* buffer) {
    if (!object || object->kind != ObjectKind::Font || !buffer ||
        size < static_cast<int>(sizeof(LOGFONTW))) {
        return 0;
    }
    std::memcpy(buffer, &object->font, sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
}
