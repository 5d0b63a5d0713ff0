/*
 * Gives the program procedure swapping in the old GWL_WNDPROC form, carrying procedures as
 * LONG_PTR values to and from procedures.cpp, and passes text, placement and cursor calls to the
 * system.
 */
#include "platform/windows/window_subclass.h"
#include "platform/win32/windows/procedures.h"
#include "platform/win32/windows_api.h"

LONG_PTR SetWindowLongW(HWND window, int index, LONG_PTR value) {
    // Another index or a null window changes nothing and gives 0, the same value as a replacement
    // that failed.
    if (index != GWL_WNDPROC || !window) {
        return 0;
    }
    return reinterpret_cast<LONG_PTR>(
        ReplaceProcedure(Real(window), reinterpret_cast<WNDPROC>(value)));
}

LONG_PTR GetWindowLongW(HWND window, int index) {
    if (index != GWL_WNDPROC || !window) {
        return 0;
    }
    // For a control this may be a system procedure, to be called only through CallWindowProcW.
    return reinterpret_cast<LONG_PTR>(CurrentProcedure(Real(window)));
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    return CallProcedure(procedure, window, message, wParam, lParam);
}

int GetWindowTextW(HWND window, WCHAR* text, int capacity) {
    return win::GetWindowTextW(Real(window), Real(text), capacity);
}

int GetDlgItemTextW(HWND dialog, int id, WCHAR* text, int capacity) {
    return static_cast<int>(win::GetDlgItemTextW(Real(dialog), id, Real(text), capacity));
}

BOOL SetWindowTextW(HWND window, const WCHAR* text) {
    return win::SetWindowTextW(Real(window), Real(text));
}

BOOL SetDlgItemTextW(HWND dialog, int id, const WCHAR* text) {
    return win::SetDlgItemTextW(Real(dialog), id, Real(text));
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    // Both insertAfter and the flags reach the system, which leaves the stacking order alone only
    // with SWP_NOZORDER.
    return win::SetWindowPos(Real(window), Real(insertAfter), x, y, width, height, flags);
}

HCURSOR SetCursor(HCURSOR cursor) {
    return FromReal<HCURSOR>(win::SetCursor(ToReal<win::HCURSOR>(cursor)));
}
