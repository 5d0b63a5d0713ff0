// How high a row of text is on a window's surface, for tests that point at rows of a list.
#pragma once

#include "platform/drawing/surface.h"

// The height of a font of the given cell height (0 for the default size) and weight, as the list
// boxes measure their rows.
inline int RowHeight(HWND window, LONG cell, LONG weight) {
    HDC surface = GetDC(window);
    LOGFONTW description{};
    description.lfHeight = cell;
    description.lfWeight = weight;
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ before = SelectObject(surface, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    SelectObject(surface, before);
    DeleteObject(font);
    ReleaseDC(window, surface);
    return metrics.tmHeight;
}
