// Bitmaps: small pictures among the program's built-in files (resources/ui/bitmap_<number>.xpm),
// drawn by selecting them into a memory surface and copying from it. They are surface objects like
// fonts: selected with SelectObject, released with DeleteObject, counted while they live.
#pragma once

#include "platform/drawing/surface.h"

constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD MERGEPAINT = 0x00BB0226; // NOT source OR destination: black ink drawn white

HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR* name); // none when there is no such bitmap

// A memory surface compatible with the given one (or the screen, for none), holding a one-pixel
// bitmap until another is selected into it. Released with DeleteDC.
HDC CreateCompatibleDC(HDC surface);

// Copies the source rectangle of the bitmap selected into `source`, stretched to the destination
// rectangle. Only SRCCOPY and MERGEPAINT are offered; FALSE for anything else, or a missing
// surface.
BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD operation);

int LiveBitmapCount(); // tests: bitmaps loaded and not yet released
