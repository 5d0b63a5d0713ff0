/*
 * Single-byte text is widened into one shared buffer, replaced only when a longer text needs more
 * room, and measured there, so measuring overwrites the string widened before.
 */
#include "view/widen.h"
#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"

WideningBuffer Widening = {nullptr, 0};

const WCHAR* WidenText(const BYTE* text, int count, int* length) {
    if (count < 0) {
        count = 0;
    }
    if (length) {
        *length = 0;
    }
    // The null test gives even a count of 0 a buffer for its closing unit.
    if (count > Widening.Capacity || !Widening.Units) {
        FreeMemory(Widening.Units);
        // Zeroed first, so a failed allocation leaves an empty buffer and the next call tries
        // again.
        Widening.Capacity = 0;
        Widening.Units = static_cast<WCHAR*>(AllocMemory((count + 1u) * sizeof(WCHAR)));
        if (!Widening.Units) {
            return nullptr;
        }
        Widening.Capacity = count;
    }
    int n = 0;
    if (text) {
        for (; n < count && text[n] != 0; ++n) {
            Widening.Units[n] = text[n];
        }
    }
    Widening.Units[n] = 0;
    if (length) {
        *length = n;
    }
    return Widening.Units;
}

int WidenedExtent(HDC surface, const BYTE* text, int count) {
    int length = 0;
    const WCHAR* wide = WidenText(text, count, &length);
    SIZE size{0, 0};
    if (wide && length > 0) {
        GetTextExtentPoint32W(surface, wide, length, &size);
    }
    return size.cx;
}
