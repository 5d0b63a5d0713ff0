/*
 * Carries the program's window calls to the system, converting handles, text and rectangles by
 * cast. Two places do more. RegisterClassW gives the system ProgramWindowProc and records the
 * program's own procedure under the class atom, which has to happen before a window of the class
 * is created. GetWindowRect and GetWindowPlacement first look for a normal place kept for a
 * full-screen window and ask the system only when there is none.
 */
#include "platform/windows/window.h"
#include "platform/win32/windows/full_screen.h"
#include "platform/win32/windows/procedures.h"
#include "platform/win32/windows_api.h"

#include <cstddef>
#include <cstring>

// The lParam of WM_CREATE reaches the program's procedure as the system made it, so both
// structures must agree in layout; dwExStyle is the last field.
static_assert(sizeof(CREATESTRUCTW) == sizeof(win::CREATESTRUCTW));
static_assert(offsetof(CREATESTRUCTW, dwExStyle) == offsetof(win::CREATESTRUCTW, dwExStyle));
// Placements are copied or cast whole between the two types, which needs equal sizes.
static_assert(sizeof(WINDOWPLACEMENT) == sizeof(win::WINDOWPLACEMENT));

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    if (!windowClass || !windowClass->lpszClassName) {
        return 0;
    }
    // Copied field by field, not cast, because the procedure differs in type and calling
    // convention.
    win::WNDCLASSW real{};
    real.style = windowClass->style;
    real.lpfnWndProc = ProgramWindowProc;
    real.cbClsExtra = windowClass->cbClsExtra;
    real.cbWndExtra = windowClass->cbWndExtra;
    real.hInstance = Real(windowClass->hInstance);
    real.hIcon = ToReal<win::HICON>(windowClass->hIcon);
    real.hCursor = ToReal<win::HCURSOR>(windowClass->hCursor);
    real.hbrBackground = ToReal<win::HBRUSH>(windowClass->hbrBackground);
    real.lpszMenuName = Real(windowClass->lpszMenuName);
    real.lpszClassName = Real(windowClass->lpszClassName);
    win::ATOM atom = win::RegisterClassW(&real);
    // The atom is known only after registration. It is the key by which ProgramWindowProc finds
    // this procedure, already for the messages sent while a window is being created. A failed
    // registration records nothing.
    if (atom != 0) {
        SetClassProcedure(atom, windowClass->lpfnWndProc);
    }
    return atom;
}

HWND CreateWindowExW(DWORD exStyle, const WCHAR* className, const WCHAR* title, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     void* createParams) {
    return Ours(win::CreateWindowExW(exStyle, Real(className), Real(title), style, x, y, width,
                                     height, Real(parent), Real(menu), Real(instance),
                                     createParams));
}

BOOL DestroyWindow(HWND window) {
    return win::DestroyWindow(Real(window));
}

BOOL IsWindow(HWND window) {
    // A null handle gives FALSE without asking the system.
    return window && win::IsWindow(Real(window));
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return win::DefWindowProcW(Real(window), message, wParam, lParam);
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return win::SendMessageW(Real(window), message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return win::PostMessageW(Real(window), message, wParam, lParam);
}

BOOL ShowWindow(HWND window, int showCommand) {
    return win::ShowWindow(Real(window), showCommand);
}

BOOL UpdateWindow(HWND window) {
    return win::UpdateWindow(Real(window));
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    return win::MoveWindow(Real(window), x, y, width, height, repaint);
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    // Without a rectangle to fill, the call goes to the system even for a full-screen window. The
    // normal place is found until WM_NCDESTROY, so a procedure handling WM_DESTROY still gets it.
    if (const NormalWindow* normal = NormalPlaceOf(Real(window)); normal && rect) {
        *rect = RECT{normal->rect.left, normal->rect.top, normal->rect.right, normal->rect.bottom};
        return TRUE;
    }
    return win::GetWindowRect(Real(window), Real(rect));
}

BOOL GetClientRect(HWND window, RECT* rect) {
    return win::GetClientRect(Real(window), Real(rect));
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    if (const NormalWindow* normal = NormalPlaceOf(Real(window)); normal && placement) {
        // Copies the whole record, its length field included, so what the caller had put there is
        // overwritten. Otherwise the system reads and fills the caller's record directly.
        std::memcpy(placement, &normal->placement, sizeof *placement);
        return TRUE;
    }
    return win::GetWindowPlacement(Real(window),
                                   reinterpret_cast<win::WINDOWPLACEMENT*>(placement));
}

HWND GetParent(HWND window) {
    return Ours(win::GetParent(Real(window)));
}

HWND FindWindowW(const WCHAR* className, const WCHAR* title) {
    return Ours(win::FindWindowW(Real(className), Real(title)));
}

HWND GetForegroundWindow() {
    return Ours(win::GetForegroundWindow());
}

BOOL SetForegroundWindow(HWND window) {
    return win::SetForegroundWindow(Real(window));
}

int GetSystemMetrics(int index) {
    return win::GetSystemMetrics(index);
}

// The region parameter has no name because it is ignored: the system is given none, and the
// uncovered part comes back only as the bounds in updateRect.
int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN,
                   RECT* updateRect, UINT flags) {
    return win::ScrollWindowEx(Real(window), dx, dy, Real(scroll), Real(clip), nullptr,
                               Real(updateRect), flags);
}
