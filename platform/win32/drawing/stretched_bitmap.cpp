/*
 * Copies a bitmap to another size by blitting between two memory surfaces, one holding the
 * original and the other a new bitmap that the caller then owns.
 */
#include "platform/win32/drawing/stretched_bitmap.h"

win::HBITMAP StretchedBitmap(win::HBITMAP picture, int width, int height) {
    win::BITMAP size{};
    if (!picture || win::GetObjectW(picture, sizeof size, &size) == 0) {
        return nullptr;
    }
    win::HDC screen = win::GetDC(nullptr);
    win::HDC from = win::CreateCompatibleDC(screen);
    win::HDC to = win::CreateCompatibleDC(screen);
    win::HBITMAP stretched = win::CreateCompatibleBitmap(screen, width, height);
    if (stretched) {
        win::HGDIOBJ oldFrom = win::SelectObject(from, picture);
        win::HGDIOBJ oldTo = win::SelectObject(to, stretched);
        win::SetStretchBltMode(to, HALFTONE);
        // Setting the HALFTONE mode calls for setting the brush origin again, or brush patterns
        // may be misaligned.
        win::SetBrushOrgEx(to, 0, 0, nullptr);
        win::StretchBlt(to, 0, 0, width, height, from, 0, 0, size.bmWidth, size.bmHeight, SRCCOPY);
        // A bitmap can be in only one surface at a time, so both are taken out before they are
        // used elsewhere.
        win::SelectObject(from, oldFrom);
        win::SelectObject(to, oldTo);
    }
    win::DeleteDC(from);
    win::DeleteDC(to);
    win::ReleaseDC(nullptr, screen);
    return stretched;
}
