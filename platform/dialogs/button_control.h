// Buttons in dialogs: push buttons, automatic check boxes (BS_AUTOCHECKBOX, which turn their mark
// on and off themselves), and owner-drawn buttons that the dialog draws itself when it gets
// WM_DRAWITEM. Each tells the dialog of a click with WM_COMMAND and BN_CLICKED.
#pragma once

#include "platform/drawing/surface.h"
#include "platform/windows/window.h"

constexpr WORD BN_CLICKED = 0;

// A check box's mark: BM_GETCHECK gives it, BM_SETCHECK (wParam) sets it without telling the
// dialog.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;

// A control's font: WM_SETFONT (wParam the font, which stays the caller's; lParam nonzero to
// redraw) and WM_GETFONT (the font, at first the dialog's own). Owner-drawn buttons draw with it.
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;

// Sent to the dialog, wParam the control's id, lParam the record: draw the control on hDC within
// rcItem. The control's font is selected into hDC; its background is the dialog's.
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODS_FOCUS = 0x0010;

struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemAction;
    UINT itemState;
    HWND hwndItem;
    HDC hDC;
    RECT rcItem;
    std::uintptr_t itemData;
};
