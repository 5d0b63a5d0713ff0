// The vertical scroll bar of a window created with WS_VSCROLL.
#pragma once

#include "platform/system/types.h"

// Request codes WM_VSCROLL carries in the low word of wParam (the thumb position in the high word
// for the two thumb codes).
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_THUMBPOSITION = 4;
constexpr WORD SB_THUMBTRACK = 5;
constexpr WORD SB_TOP = 6;
constexpr WORD SB_BOTTOM = 7;
constexpr WORD SB_ENDSCROLL = 8;

constexpr int SB_VERT = 1;

constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;

struct SCROLLINFO {
    UINT cbSize;
    UINT fMask;
    int nMin;
    int nMax;
    UINT nPage;
    int nPos;
    int nTrackPos;
};

// Sets what the mask names and gives the new position. The bar is shown while its range is not
// empty and hidden otherwise.
int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
