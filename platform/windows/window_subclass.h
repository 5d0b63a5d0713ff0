// Window procedures swapped and chained, window text, placement and the cursor: what a dialog's
// logic uses to give one of its controls behaviour of its own.
#pragma once

#include "platform/windows/window.h"

using LONG_PTR = std::intptr_t; // wide enough for a procedure

constexpr int GWL_WNDPROC = -4;

// GWL_WNDPROC only: installs the procedure given as the value and gives the one it replaces;
// GetWindowLongW gives the current one. 0 for anything else.
LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value);
LONG_PTR GetWindowLongW(HWND window, int index);
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window's text (a control's as its template gives it), cut to capacity - 1 units and
// 0-terminated. Gives the units copied.
int GetWindowTextW(HWND window, WCHAR* text, int capacity);
int GetDlgItemTextW(HWND dialog, int id, WCHAR* text, int capacity);

// Sets the window's text and sends it WM_SETTEXT (lParam the text), so that a control shows it.
constexpr UINT WM_SETTEXT = 0x000C;
BOOL SetWindowTextW(HWND window, const WCHAR* text);
BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR* text);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004; // the order never changes here
constexpr UINT SWP_SHOWWINDOW = 0x0040;

// Moves (a child within its parent's client area) and sizes the window, and shows it with
// SWP_SHOWWINDOW. `insertAfter` is not used.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

// The pointer over a window is chosen when the window gets WM_SETCURSOR: a procedure that calls
// SetCursor and gives nonzero keeps that cursor; otherwise the window shows the arrow.
constexpr UINT WM_SETCURSOR = 0x0020; // wParam: the window under the pointer
HCURSOR SetCursor(HCURSOR cursor);    // IDC_ARROW or IDC_HAND; gives the previous one
