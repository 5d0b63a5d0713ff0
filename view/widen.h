// The one process-wide buffer in which single-byte text is widened to UTF-16 before it is
// measured or drawn. A widened string stays valid only until the next widening.
#pragma once

#include "platform/system/types.h"

struct WideningBuffer {
    WCHAR* Units;
    int Capacity; // in characters, not counting the closing 0 unit
};

extern WideningBuffer Widening;

// Widens up to count bytes, stopping early at a 0 byte, each to the code point of its value, and
// ends the result with a 0 unit; `length` (when given) receives the number of characters widened.
// None when a larger buffer is needed and cannot be had (the old one is then already gone).
const WCHAR* WidenText(const BYTE* text, int count, int* length = nullptr);

// The width of up to count bytes of text in the surface's selected font, widened as above; 0 when
// the widening buffer cannot be had.
int WidenedExtent(HDC surface, const BYTE* text, int count);
