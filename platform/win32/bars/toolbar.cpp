#include "platform/bars/toolbar.h"
#include "platform/win32/drawing/stretched_bitmap.h"
#include "platform/win32/system/dots_per_inch.h"
#include "platform/win32/windows_api.h"

#include <vector>

namespace {

constexpr win::UINT_PTR BackgroundSubclass = 1;
constexpr win::UINT_PTR ArtSubclass = 2;
constexpr const wchar_t* ArtProperty = L"LumeraToolbarArt";    // where the toolbar keeps its art
constexpr win::COLORREF ArtBackground = RGB(0xC0, 0xC0, 0xC0); // the art's transparent colour

// The strip the toolbar's images are cut from, kept to draw them again at another resolution.
struct ToolbarArt {
    win::HINSTANCE instance;
    std::uintptr_t bitmapId;
    int count;
    int width;
    int height;
    win::HIMAGELIST scaled; // the images at the window's resolution, when it is not 96
};

// The strip stretched to `width` x `height` images.
win::HBITMAP StretchedStrip(const ToolbarArt& art, int width, int height) {
    auto* strip = static_cast<win::HBITMAP>(win::LoadImageW(
        art.instance, reinterpret_cast<win::LPCWSTR>(art.bitmapId), IMAGE_BITMAP, 0, 0, 0));
    win::HBITMAP stretched = StretchedBitmap(strip, width * art.count, height);
    if (strip) {
        win::DeleteObject(strip);
    }
    return stretched;
}

// Gives the toolbar its images at its window's resolution: the art itself at 96 dots per inch,
// else the art stretched to match.
void FitImages(win::HWND toolbar, ToolbarArt& art) {
    const int dots = WindowDotsPerInch(win::GetParent(toolbar));
    const int width = win::MulDiv(art.width, dots, OrdinaryDotsPerInch);
    const int height = win::MulDiv(art.height, dots, OrdinaryDotsPerInch);
    win::HIMAGELIST scaled = nullptr;
    if (dots != OrdinaryDotsPerInch) {
        win::HBITMAP strip = StretchedStrip(art, width, height);
        scaled = strip ? win::ImageList_Create(width, height, ILC_COLOR24 | ILC_MASK, art.count, 0)
                       : nullptr;
        if (scaled) {
            win::ImageList_AddMasked(scaled, strip, ArtBackground);
        }
        win::DeleteObject(strip);
        if (!scaled) {
            return;
        }
    }
    win::SendMessageW(toolbar, TB_SETBITMAPSIZE, 0, MAKELPARAM(width, height));
    if (scaled || art.scaled) {
        // Without a list of its own the toolbar goes back to the one it made from the art.
        win::SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<win::LPARAM>(scaled));
    }
    if (art.scaled) {
        win::ImageList_Destroy(art.scaled);
    }
    art.scaled = scaled;
    win::SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
}

// Keeps the art with the toolbar and lets go of it, and of the images made from it, with the
// toolbar.
win::LRESULT CALLBACK KeepArt(win::HWND toolbar, win::UINT message, win::WPARAM wParam,
                              win::LPARAM lParam, win::UINT_PTR, win::DWORD_PTR data) {
    if (message == WM_NCDESTROY) {
        auto* art = reinterpret_cast<ToolbarArt*>(data);
        win::RemoveWindowSubclass(toolbar, KeepArt, ArtSubclass);
        win::RemovePropW(toolbar, ArtProperty);
        if (art->scaled) {
            win::ImageList_Destroy(art->scaled);
        }
        delete art;
    }
    return win::DefSubclassProc(toolbar, message, wParam, lParam);
}

ToolbarArt* ArtOf(win::HWND toolbar) {
    return static_cast<ToolbarArt*>(win::GetPropW(toolbar, ArtProperty));
}

// The toolbar's background in the colour the subclass holds, CLR_DEFAULT for the desktop's face
// colour. A themed toolbar left to itself hands its erase to the parent, which paints only the
// article's area below it: the strip would keep whatever was on the screen.
win::LRESULT CALLBACK PaintBackground(win::HWND toolbar, win::UINT message, win::WPARAM wParam,
                                      win::LPARAM lParam, win::UINT_PTR, win::DWORD_PTR colour) {
    if (message != WM_ERASEBKGND) {
        return win::DefSubclassProc(toolbar, message, wParam, lParam);
    }
    win::RECT area{};
    win::GetClientRect(toolbar, &area);
    const auto fill = colour == CLR_DEFAULT ? win::GetSysColor(COLOR_BTNFACE)
                                            : static_cast<win::COLORREF>(colour);
    win::HBRUSH brush = win::CreateSolidBrush(fill);
    win::FillRect(reinterpret_cast<win::HDC>(wParam), &area, brush);
    win::DeleteObject(brush);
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
        auto* art = new ToolbarArt{Real(bitmapInstance), bitmapId,     bitmapCount,
                                   bitmapWidth,          bitmapHeight, nullptr};
        win::SetWindowSubclass(toolbar, KeepArt, ArtSubclass,
                               reinterpret_cast<win::DWORD_PTR>(art));
        win::SetPropW(toolbar, ArtProperty, art);
        FitImages(toolbar, *art);
    }
    return Ours(toolbar);
}

BOOL SetToolbarBitmap(HWND toolbar, HINSTANCE bitmapInstance, std::uintptr_t bitmapId) {
    win::HWND real = Real(toolbar);
    ToolbarArt* art = toolbar && win::IsWindow(real) ? ArtOf(real) : nullptr;
    if (!art) {
        return FALSE;
    }
    if (art->bitmapId == bitmapId) {
        return TRUE;
    }
    if (art->scaled) {
        // Images stretched for the resolution are stretched again from the other art.
        art->instance = Real(bitmapInstance);
        art->bitmapId = bitmapId;
        FitImages(real, *art);
    } else {
        win::TBREPLACEBITMAP replace{};
        replace.hInstOld = art->instance;
        replace.nIDOld = art->bitmapId;
        replace.hInstNew = Real(bitmapInstance);
        replace.nIDNew = bitmapId;
        replace.nButtons = art->count;
        if (!win::SendMessageW(real, TB_REPLACEBITMAP, 0,
                               reinterpret_cast<win::LPARAM>(&replace))) {
            return FALSE;
        }
        art->instance = Real(bitmapInstance);
        art->bitmapId = bitmapId;
    }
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

BOOL FitToolbarImages(HWND toolbar) {
    ToolbarArt* art = toolbar ? ArtOf(Real(toolbar)) : nullptr;
    if (!art) {
        return FALSE;
    }
    FitImages(Real(toolbar), *art);
    return TRUE;
}
