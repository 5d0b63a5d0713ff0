/*
 * Builds the system's toolbar from the program's button records and lets its bitmap and background
 * change later. What it must remember stays with the window: the colour is the data of a subclass,
 * the bitmap's id and image count are window properties. CreateToolbarEx sets these up, and the
 * two setters rely on them.
 */
#include "platform/toolbar.h"
#include "platform/win32/windows_api.h"

#include <vector>

namespace {

// Windows knows a subclass by its procedure and this id together, so setting it again with the
// same pair only replaces the colour.
constexpr win::UINT_PTR BackgroundSubclass = 1;
// The bitmap resource the buttons' pictures come from and its number of images, which replacing
// it names.
constexpr const wchar_t* BitmapProperty = L"LumeraToolbarBitmap";
constexpr const wchar_t* ImagesProperty = L"LumeraToolbarImages";

// The toolbar's background in the colour the subclass holds, CLR_DEFAULT for the desktop's face
// colour. A themed toolbar left to itself hands its erase to the parent, which paints only the
// article's area below it: the strip would keep whatever was on the screen.
win::LRESULT CALLBACK PaintBackground(win::HWND toolbar, win::UINT message, win::WPARAM wParam,
                                      win::LPARAM lParam, win::UINT_PTR, win::DWORD_PTR colour) {
    // Properties have to be removed before their window is gone, and this is the last message it
    // gets. The message still travels on to the default procedure below.
    if (message == WM_NCDESTROY) {
        win::RemovePropW(toolbar, BitmapProperty);
        win::RemovePropW(toolbar, ImagesProperty);
    }
    if (message != WM_ERASEBKGND) {
        return win::DefSubclassProc(toolbar, message, wParam, lParam);
    }
    win::RECT area{};
    win::GetClientRect(toolbar, &area);
    // The face colour is looked up at each erase, so a change of the system's colours shows at the
    // next one.
    const auto fill = colour == CLR_DEFAULT ? win::GetSysColor(COLOR_BTNFACE)
                                            : static_cast<win::COLORREF>(colour);
    win::HBRUSH brush = win::CreateSolidBrush(fill);
    win::FillRect(reinterpret_cast<win::HDC>(wParam), &area, brush);
    win::DeleteObject(brush);
    // A nonzero answer tells the system that the background is already erased.
    return 1;
}

} // namespace

HWND CreateToolbarEx(HWND parent, DWORD style, UINT controlId, int bitmapCount,
                     HINSTANCE bitmapInstance, std::uintptr_t bitmapId, const TBBUTTON* buttons,
                     int buttonCount, int buttonWidth, int buttonHeight, int bitmapWidth,
                     int bitmapHeight, UINT) {
    if (!parent || buttonCount < 0 || (buttonCount > 0 && !buttons)) {
        return nullptr;
    }
    // Copied field by field, so the program's TBBUTTON need not share the system's layout. The
    // size passed below is the system's, and the caller's last argument is ignored.
    std::vector<win::TBBUTTON> real(static_cast<std::size_t>(buttonCount));
    for (std::size_t i = 0; i < real.size(); ++i) {
        real[i].iBitmap = buttons[i].iBitmap;
        real[i].idCommand = buttons[i].idCommand;
        real[i].fsState = buttons[i].fsState;
        real[i].fsStyle = buttons[i].fsStyle;
        real[i].dwData = buttons[i].dwData;
        real[i].iString = buttons[i].iString;
    }
    win::HWND toolbar = win::CreateToolbarEx(
        Real(parent), style, controlId, bitmapCount, Real(bitmapInstance), bitmapId, real.data(),
        buttonCount, buttonWidth, buttonHeight, bitmapWidth, bitmapHeight, sizeof(win::TBBUTTON));
    // The buttons' strings are their names and tooltips, never drawn under the pictures.
    if (toolbar && (style & TBSTYLE_TOOLTIPS)) {
        win::SendMessageW(toolbar, TB_SETMAXTEXTROWS, 0, 0);
    }
    if (toolbar) {
        win::SetWindowSubclass(toolbar, PaintBackground, BackgroundSubclass, CLR_DEFAULT);
        // The id and the count are plain numbers stored as handles, so removing the properties
        // frees nothing.
        win::SetPropW(toolbar, BitmapProperty, reinterpret_cast<win::HANDLE>(bitmapId));
        win::SetPropW(toolbar, ImagesProperty,
                      reinterpret_cast<win::HANDLE>(static_cast<win::UINT_PTR>(bitmapCount)));
    }
    return Ours(toolbar);
}

BOOL SetToolbarBitmap(HWND toolbar, HINSTANCE bitmapInstance, std::uintptr_t bitmapId) {
    win::HWND real = Real(toolbar);
    if (!toolbar || !win::IsWindow(real)) {
        return FALSE;
    }
    const auto shown = reinterpret_cast<win::UINT_PTR>(win::GetPropW(real, BitmapProperty));
    if (shown == bitmapId) {
        return TRUE;
    }
    win::TBREPLACEBITMAP replace{};
    // One instance serves for both bitmaps, so the new one must come from the same module as the
    // one shown.
    replace.hInstOld = Real(bitmapInstance);
    replace.nIDOld = shown;
    replace.hInstNew = Real(bitmapInstance);
    replace.nIDNew = bitmapId;
    replace.nButtons =
        static_cast<int>(reinterpret_cast<win::UINT_PTR>(win::GetPropW(real, ImagesProperty)));
    if (!win::SendMessageW(real, TB_REPLACEBITMAP, 0, reinterpret_cast<win::LPARAM>(&replace))) {
        return FALSE;
    }
    // Updated only after the toolbar accepted the change, because the next call names this id as
    // the old one: going from 5 to 6 sends 5 as old and 6 as new, then stores 6.
    win::SetPropW(real, BitmapProperty, reinterpret_cast<win::HANDLE>(bitmapId));
    win::InvalidateRect(real, nullptr, TRUE);
    return TRUE;
}

BOOL SetToolbarBackground(HWND toolbar, COLORREF colour) {
    win::HWND real = Real(toolbar);
    if (!toolbar || !win::IsWindow(real)) {
        return FALSE;
    }
    win::SetWindowSubclass(real, PaintBackground, BackgroundSubclass, colour);
    win::InvalidateRect(real, nullptr, TRUE);
    return TRUE;
}
