#include "platform/windows/window.h"
#include "platform/win32/windows/procedures.h"
#include "platform/win32/windows_api.h"

#include <cstddef>

static_assert(sizeof(CREATESTRUCTW) == sizeof(win::CREATESTRUCTW));
static_assert(offsetof(CREATESTRUCTW, dwExStyle) == offsetof(win::CREATESTRUCTW, dwExStyle));
static_assert(sizeof(WINDOWPLACEMENT) == sizeof(win::WINDOWPLACEMENT));

namespace {

// What a window shown full screen comes back to.
struct NormalWindow {
    win::WINDOWPLACEMENT placement;
    win::RECT rect;
    win::LONG_PTR style;
};

std::map<win::HWND, NormalWindow>& FullScreenWindows() {
    static std::map<win::HWND, NormalWindow> windows;
    return windows;
}

const NormalWindow* NormalOf(HWND window) {
    auto found = FullScreenWindows().find(Real(window));
    return found != FullScreenWindows().end() ? &found->second : nullptr;
}

void EnterFullScreen(win::HWND window) {
    NormalWindow normal{};
    normal.placement.length = sizeof normal.placement;
    win::GetWindowPlacement(window, &normal.placement);
    win::GetWindowRect(window, &normal.rect);
    normal.style = win::GetWindowLongPtrW(window, GWL_STYLE);
    win::MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    win::GetMonitorInfoW(win::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &screen);
    FullScreenWindows()[window] = normal;
    win::SetWindowLongPtrW(window, GWL_STYLE, normal.style & ~(WS_CAPTION | WS_THICKFRAME));
    const win::RECT& area = screen.rcMonitor;
    win::SetWindowPos(window, nullptr, area.left, area.top, area.right - area.left,
                      area.bottom - area.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

void LeaveFullScreen(win::HWND window) {
    auto found = FullScreenWindows().find(window);
    NormalWindow normal = found->second;
    FullScreenWindows().erase(found);
    win::SetWindowLongPtrW(window, GWL_STYLE, normal.style);
    win::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    win::SetWindowPlacement(window, &normal.placement);
}

} // namespace

ATOM RegisterClassW(const WNDCLASSW* windowClass) {
    if (!windowClass || !windowClass->lpszClassName) {
        return 0;
    }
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
    FullScreenWindows().erase(Real(window));
    return win::DestroyWindow(Real(window));
}

BOOL IsWindow(HWND window) {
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
    if (const NormalWindow* normal = NormalOf(window); normal && rect) {
        *rect = RECT{normal->rect.left, normal->rect.top, normal->rect.right, normal->rect.bottom};
        return TRUE;
    }
    return win::GetWindowRect(Real(window), Real(rect));
}

BOOL GetClientRect(HWND window, RECT* rect) {
    return win::GetClientRect(Real(window), Real(rect));
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    if (const NormalWindow* normal = NormalOf(window); normal && placement) {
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

BOOL SetWindowFullScreen(HWND window, BOOL fullScreen) {
    win::HWND real = Real(window);
    if (!window || !win::IsWindow(real) || (win::GetWindowLongPtrW(real, GWL_STYLE) & WS_CHILD)) {
        return FALSE;
    }
    bool shown = NormalOf(window) != nullptr;
    if (fullScreen && !shown) {
        EnterFullScreen(real);
    } else if (!fullScreen && shown) {
        LeaveFullScreen(real);
    }
    return TRUE;
}

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN,
                   RECT* updateRect, UINT flags) {
    return win::ScrollWindowEx(Real(window), dx, dy, Real(scroll), Real(clip), nullptr,
                               Real(updateRect), flags);
}
