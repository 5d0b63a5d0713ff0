// The basic types, handles and helpers that the program's logic shares with the platform layer.
// They keep the shape of the calls the logic was designed around; every definition is our own.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;
using INT = std::int32_t;
using BOOL = std::int32_t;
using WCHAR = char16_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;
using ATOM = std::uint16_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Opaque handles. Each kind is a distinct pointer type so that a font cannot be passed where a
// window is expected; the objects behind them live in the platform layer.
struct PlatformWindow;
struct PlatformSurface;
struct PlatformObject; // fonts, brushes, pens and bitmaps: anything SelectObject takes
struct PlatformMenu;
struct PlatformAccelTable;
struct PlatformIcon;
struct PlatformCursor;
struct PlatformModule;
struct PlatformKey;
struct PlatformGlobal;
struct PlatformMonitor;
struct PlatformRegion;

using HWND = PlatformWindow*;
using HDC = PlatformSurface*;
using HGDIOBJ = PlatformObject*;
using HFONT = PlatformObject*;
using HBRUSH = PlatformObject*;
using HPEN = PlatformObject*;
using HBITMAP = PlatformObject*;
using HMENU = PlatformMenu*;
using HACCEL = PlatformAccelTable*;
using HICON = PlatformIcon*;
using HCURSOR = PlatformCursor*;
using HINSTANCE = PlatformModule*;
using HKEY = PlatformKey*;
using HGLOBAL = PlatformGlobal*;
using HMONITOR = PlatformMonitor*;
using HRGN = PlatformRegion*;

struct RECT {
    LONG left, top, right, bottom;
};

struct POINT {
    LONG x, y;
};

struct SIZE {
    LONG cx, cy;
};

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr WORD LOWORD(std::uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int low, int high) {
    return static_cast<LPARAM>(static_cast<DWORD>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}
constexpr WPARAM MAKEWPARAM(int low, int high) {
    return static_cast<WPARAM>(static_cast<DWORD>((low & 0xFFFF) | ((high & 0xFFFF) << 16)));
}

// A resource number or kind carried in a name pointer, as the resource calls take it. Every part
// of the platform that loads resources (articles, menus, bitmaps, dialogs) shares these two.
inline const WCHAR* MAKEINTRESOURCEW(WORD id) {
    return reinterpret_cast<const WCHAR*>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(const WCHAR* name) {
    return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}
