/*
 * Centres, right-aligns or leaves a line at the rectangle's top left; a centred extent of 30 in 0
 * to 100 starts at 35.
 */
#include "platform/drawing/text_placement.h"

POINT SingleLineOrigin(const RECT& rect, UINT format, int extent, int height) {
    LONG x = rect.left;
    if (format & DT_CENTER) {
        x = rect.left + (rect.right - rect.left - extent) / 2;
    } else if (format & DT_RIGHT) {
        x = rect.right - extent;
    }
    LONG y = rect.top;
    if (format & DT_VCENTER) {
        y = rect.top + (rect.bottom - rect.top - height) / 2;
    }
    return POINT{x, y};
}
