// The drawing helpers every painter of article text uses.
#include "platform/drawing/surface.h"
#include "view/paint.h"
#include "view/widen.h"

int DrawLineText(HDC surface, const BYTE* text, int count, int x, int y, int width, int height) {
    int length = 0;
    const WCHAR* wide = WidenText(text, count, &length);
    if (!wide) {
        return 0;
    }
    RECT rect{x, y, x + width, y + height};
    return DrawTextW(surface, wide, length, &rect,
                     DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

int DrawColoredText(HDC surface, const BYTE* text, int count, int x, int y, int width, int height,
                    COLORREF textColour, COLORREF backColour) {
    COLORREF oldText = SetTextColor(surface, textColour);
    COLORREF oldBack = SetBkColor(surface, backColour);
    int result = DrawLineText(surface, text, count, x, y, width, height);
    SetTextColor(surface, oldText);
    SetBkColor(surface, oldBack);
    return result;
}

void FillViewRect(HDC surface, int left, int top, int width, int height, COLORREF colour) {
    RECT rect{left, top, left + width, top + height};
    // White, as it has always been, is the stock brush; any other colour is a brush of its own.
    if (colour == RGB(255, 255, 255)) {
        FillRect(surface, &rect, GetStockObject(WHITE_BRUSH));
    } else if (HBRUSH brush = CreateSolidBrush(colour)) {
        FillRect(surface, &rect, brush);
        DeleteObject(brush);
    }
}
