/*
 * Asks user32 for GetDpiForWindow at run time, then falls back to the screen's LOGPIXELSY and last
 * to OrdinaryDotsPerInch, so the result is above zero even for a null window.
 */
#include "platform/win32/system/dots_per_inch.h"

namespace {

using DpiForWindow = win::UINT(WINAPI*)(win::HWND);

int SystemDotsPerInch() {
    win::HDC screen = win::GetDC(nullptr);
    const int dots = screen ? win::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) {
        win::ReleaseDC(nullptr, screen);
    }
    return dots > 0 ? dots : OrdinaryDotsPerInch;
}

} // namespace

int WindowDotsPerInch(win::HWND window) {
    static const auto forWindow = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        win::GetProcAddress(win::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const int dots = window && forWindow ? static_cast<int>(forWindow(window)) : 0;
    return dots > 0 ? dots : SystemDotsPerInch();
}
