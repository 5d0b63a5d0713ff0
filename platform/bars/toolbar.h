// The toolbar control: a row of push buttons with pictures along the top of a window's client
// area, each sending WM_COMMAND with its command to the window.
#pragma once

#include "platform/system/types.h"

constexpr BYTE TBSTATE_ENABLED = 0x04;
constexpr BYTE TBSTYLE_BUTTON = 0x00;
// A toolbar style: each button's string is its tooltip. The strings are never drawn on the
// buttons (on Windows the toolbar is told to show no rows of text).
constexpr DWORD TBSTYLE_TOOLTIPS = 0x0100;

struct TBBUTTON {
    int iBitmap;   // which image of the strip, counted from the left
    int idCommand; // sent as the low word of WM_COMMAND's wParam
    BYTE fsState;
    BYTE fsStyle;
    BYTE bReserved[2];
    std::uintptr_t dwData;
    // The button's name, a 0-terminated string, or 0: what a screen reader calls the button and,
    // with TBSTYLE_TOOLTIPS, its tooltip.
    std::intptr_t iString;
};

// A toolbar child of `parent` with the buttons given, their pictures cut from bitmap resource
// `bitmapId`, a strip of bitmapCount images of bitmapWidth x bitmapHeight. Like any toolbar along
// the top, it spans its parent's width whatever width it is moved to. The record size is accepted
// as given. None without a parent or the bitmap.
HWND CreateToolbarEx(HWND parent, DWORD style, UINT controlId, int bitmapCount,
                     HINSTANCE bitmapInstance, std::uintptr_t bitmapId, const TBBUTTON* buttons,
                     int buttonCount, int buttonWidth, int buttonHeight, int bitmapWidth,
                     int bitmapHeight, UINT buttonRecordSize);

// Not a call of the system's (TB_REPLACEBITMAP there): the buttons show their pictures cut from
// bitmap resource `bitmapId` instead, a strip laid out as the one the toolbar was made with.
// FALSE without a toolbar or the bitmap.
BOOL SetToolbarBitmap(HWND toolbar, HINSTANCE bitmapInstance, std::uintptr_t bitmapId);

constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Not a call of the system's: paints the toolbar's background in the colour, or with CLR_DEFAULT
// as the desktop paints toolbars, at once. FALSE without a toolbar.
BOOL SetToolbarBackground(HWND toolbar, COLORREF colour);

// Not a call of the system's: draws the toolbar's images again for the resolution of the screen
// its window is on now, smoothly stretched from the art (on Linux the toolbar does so itself).
// FALSE without a toolbar.
BOOL FitToolbarImages(HWND toolbar);
