// How much of a run of characters fits a width.
#include "platform/surface.h"
#include "view/reader_view.h"
#include "view/widen.h"

void MeasureFit(HDC surface, const BYTE* text, int* width, int* count) {
    int length = 0;
    const WCHAR* wide = WidenText(text, *count, &length);
    int fit = 0;
    SIZE extent{0, 0};
    if (wide) {
        GetTextExtentExPointW(surface, wide, length, *width, &fit, nullptr, nullptr);
        GetTextExtentExPointW(surface, wide, fit, *width, nullptr, nullptr, &extent);
    }
    *count = fit;
    *width = extent.cx;
}
