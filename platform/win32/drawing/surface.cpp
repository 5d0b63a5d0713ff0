// The drawing calls, on the system's device contexts or on the tests' deterministic surfaces.
#include "platform/drawing/surface.h"
#include "platform/accessibility/accessible_client.h"
#include "platform/drawing/text_placement.h"
#include "platform/win32/drawing/gdi_objects.h"
#include "platform/win32/drawing/test_device.h"
#include "platform/win32/system/dots_per_inch.h"
#include "platform/win32/windows_api.h"

#include <algorithm>

// CreateFontIndirectW copies the bytes of one structure over the other, which needs equal sizes.
static_assert(sizeof(LOGFONTW) == sizeof(win::LOGFONTW));

namespace {

// A negative count means the text runs to its closing zero. The text is read only in that case, so
// it may be null with a count of 0.
int LengthOf(const WCHAR* text, int count) {
    return count >= 0 ? count : static_cast<int>(std::char_traits<char16_t>::length(text));
}

// The description starts zeroed, so a brush the system cannot describe gives 0, which is black.
COLORREF BrushColour(HBRUSH brush) {
    win::LOGBRUSH description{};
    win::GetObjectW(Real(brush), sizeof description, &description);
    return description.lbColor;
}

// Draws one line whose width is the count times the fixed advance: 5 characters at an advance of 8
// are 40 wide. An empty text records nothing but still gets a height back.
int TestDrawText(TestDevice& device, const WCHAR* text, int count, RECT* rect, UINT format) {
    int extent = count * device.Advance();
    int height = device.Metrics().tmHeight;
    const POINT origin = SingleLineOrigin(*rect, format, extent, height);
    if (count > 0) {
        device.Text(text, count, origin.x, origin.y, (format & DT_NOCLIP) ? nullptr : rect);
    }
    // With DT_VCENTER the result runs from the top of the rectangle to the bottom of the text: a
    // top of 10, an origin at 14 and a height of 16 give 20.
    return (format & DT_VCENTER) ? origin.y - rect->top + height : height;
}

// The height of a font asked for with height 0: 12 points at the screen's resolution, as the Linux
// build draws it. The system's own default is smaller and would break the lines elsewhere.
constexpr int DefaultPoints = 12;

LONG DefaultFontHeight() {
    // At 96 dots per inch this is -(12 * 96 / 72) = -16. The minus sign asks for the height of the
    // characters; a positive height would mean the whole cell, internal leading included, and give
    // smaller letters.
    return -win::MulDiv(DefaultPoints, WindowDotsPerInch(nullptr), 72);
}

} // namespace

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) {
        return nullptr;
    }
    win::LOGFONTW real{};
    std::memcpy(&real, font, sizeof real);
    if (real.lfHeight == 0) {
        real.lfHeight = DefaultFontHeight();
    }
    // Without a face the mapper may take a bitmap font of a fixed pixel size, a speck on paper.
    if (real.lfFaceName[0] == 0) {
        real.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    }
    return NoteCreated(win::CreateFontIndirectW(&real), GdiKind::Font);
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    return NoteCreated(win::CreateSolidBrush(colour), GdiKind::Brush);
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    return NoteCreated(win::CreatePen(style, width, colour), GdiKind::Pen);
}

// These brushes are not noted as created, so DeleteObject leaves them alone and gives FALSE unless
// the program made the object itself.
HGDIOBJ GetStockObject(int index) {
    if (index != WHITE_BRUSH && index != BLACK_BRUSH) {
        return nullptr;
    }
    return FromReal<HGDIOBJ>(win::GetStockObject(index));
}

BOOL DeleteObject(HGDIOBJ object) {
    return DeleteProgramObject(object);
}

HGDIOBJ SelectObject(HDC surface, HGDIOBJ object) {
    if (!surface || !object) {
        return nullptr;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        return device->Select(object);
    }
    win::HGDIOBJ previous = win::SelectObject(Real(surface), Real(object));
    // Selecting another object is what lets a pending deletion go through: a font deleted while
    // selected here is released once this call has replaced it.
    NoteDeselected(previous);
    return FromReal<HGDIOBJ>(previous);
}

// A window's surface has the window's own resolution, which follows the screen it is on.
int GetDeviceCaps(HDC surface, int index) {
    if (TestDevice* device = AsTestDevice(surface)) {
        return device->DeviceCaps(index);
    }
    // A memory or printer surface belongs to no window, so it gives the device's own value even
    // for the resolution. Other indexes never ask for the window.
    win::HWND window =
        index == LOGPIXELSX || index == LOGPIXELSY ? win::WindowFromDC(Real(surface)) : nullptr;
    return window ? WindowDotsPerInch(window) : win::GetDeviceCaps(Real(surface), index);
}

int MulDiv(int number, int numerator, int denominator) {
    return win::MulDiv(number, numerator, denominator);
}

BOOL GetTextMetricsW(HDC surface, TEXTMETRICW* metrics) {
    if (!surface || !metrics) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        *metrics = device->Metrics();
        return TRUE;
    }
    win::TEXTMETRICW real{};
    if (!win::GetTextMetricsW(Real(surface), &real)) {
        return FALSE;
    }
    *metrics = TEXTMETRICW{real.tmHeight,          real.tmAscent,          real.tmDescent,
                           real.tmInternalLeading, real.tmExternalLeading, real.tmAveCharWidth,
                           real.tmMaxCharWidth,    real.tmWeight};
    return TRUE;
}

int GetTextFaceW(HDC surface, int count, WCHAR* face) {
    if (!surface || !face || count <= 0) {
        return 0;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        const LOGFONTW font = device->SelectedFont();
        // The name is cut to leave room for its zero: "Arial" with a count of 4 is stored as
        // "Ari", and the result is 4, the zero included. A name without a zero ends where its
        // array ends.
        const int length = static_cast<int>(std::min<std::ptrdiff_t>(
            std::find(font.lfFaceName, std::end(font.lfFaceName), 0) - font.lfFaceName, count - 1));
        std::copy_n(font.lfFaceName, length, face);
        face[length] = 0;
        return length + 1;
    }
    return win::GetTextFaceW(Real(surface), count, Real(face));
}

// Widths for the single characters are not offered: asking for them gives FALSE instead of leaving
// the array unfilled. The size is that of the whole text, even when only a part of it fits.
BOOL GetTextExtentExPointW(HDC surface, const WCHAR* text, int count, int maxExtent, int* fit,
                           int* widths, SIZE* size) {
    if (!surface || count < 0 || (count > 0 && !text) || widths) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        int advance = device->Advance();
        // With an advance of 8 and a maxExtent of 50, 50 / 8 lets 6 characters fit, held between 0
        // and count. An advance of 0 lets them all fit and avoids the division.
        if (fit) {
            *fit = std::clamp(advance > 0 ? maxExtent / advance : count, 0, count);
        }
        if (size) {
            *size = SIZE{count * advance, device->Metrics().tmHeight};
        }
        return TRUE;
    }
    // The system fills locals first, so a failed call leaves the caller's values untouched and
    // either pointer may be null.
    int fitting = 0;
    win::SIZE extent{};
    if (!win::GetTextExtentExPointW(Real(surface), Real(text), count, maxExtent, &fitting, nullptr,
                                    &extent)) {
        return FALSE;
    }
    if (fit) {
        *fit = fitting;
    }
    if (size) {
        *size = SIZE{extent.cx, extent.cy};
    }
    return TRUE;
}

BOOL GetTextExtentPoint32W(HDC surface, const WCHAR* text, int count, SIZE* size) {
    if (!size) {
        return FALSE;
    }
    // The maximum of 0 bears only on how many characters fit, which is not asked for here, so it
    // does not shorten the measured size.
    return GetTextExtentExPointW(surface, text, count, 0, nullptr, nullptr, size);
}

int DrawTextW(HDC surface, const WCHAR* text, int count, RECT* rect, UINT format) {
    if (!surface || !rect || (count != 0 && !text)) {
        return 0;
    }
    // A count of -1 has to become a real length here, because the test surface multiplies by it.
    count = LengthOf(text, count);
    if (TestDevice* device = AsTestDevice(surface)) {
        return TestDrawText(*device, text, count, rect, format);
    }
    // DT_SINGLELINE is added so that the system lays out one line, as the test surface does. The
    // cast away from const holds only while the format lacks DT_MODIFYSTRING, with which the
    // system may write into the text.
    return win::DrawTextW(Real(surface), Real(const_cast<WCHAR*>(text)), count, Real(rect),
                          format | DT_SINGLELINE);
}

COLORREF SetTextColor(HDC surface, COLORREF colour) {
    if (TestDevice* device = AsTestDevice(surface)) {
        // The former colour is given back, as the system's call does, so that a caller can restore
        // it afterwards.
        return std::exchange(device->textColour, colour);
    }
    return win::SetTextColor(Real(surface), colour);
}

COLORREF GetTextColor(HDC surface) {
    if (TestDevice* device = AsTestDevice(surface)) {
        return device->textColour;
    }
    return win::GetTextColor(Real(surface));
}

COLORREF SetBkColor(HDC surface, COLORREF colour) {
    if (TestDevice* device = AsTestDevice(surface)) {
        return std::exchange(device->backColour, colour);
    }
    return win::SetBkColor(Real(surface), colour);
}

int SetBkMode(HDC surface, int mode) {
    if (TestDevice* device = AsTestDevice(surface)) {
        return std::exchange(device->backMode, mode);
    }
    return win::SetBkMode(Real(surface), mode);
}

int FillRect(HDC surface, const RECT* rect, HBRUSH brush) {
    if (!surface || !rect || !brush) {
        return 0;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        // The record gets the brush's colour and not its handle, so the brush may be deleted
        // afterwards.
        device->Fill(*rect, BrushColour(brush));
        return 1;
    }
    return win::FillRect(Real(surface), Real(rect), ToReal<win::HBRUSH>(brush));
}

BOOL Rectangle(HDC surface, int left, int top, int right, int bottom) {
    if (TestDevice* device = AsTestDevice(surface)) {
        device->Outline(RECT{left, top, right, bottom});
        return TRUE;
    }
    return win::Rectangle(Real(surface), left, top, right, bottom);
}

BOOL DrawFocusRect(HDC surface, const RECT* rect) {
    if (!surface || !rect) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        device->Focus(*rect);
        return TRUE;
    }
    return win::DrawFocusRect(Real(surface), Real(rect));
}

// No window gives no surface, whereas the system's own call would give one for the whole screen.
HDC GetDC(HWND window) {
    return window ? FromReal<HDC>(win::GetDC(Real(window))) : nullptr;
}

int ReleaseDC(HWND window, HDC surface) {
    if (!surface) {
        return 0;
    }
    // This has to come while the surface is still held. Fonts, brushes and pens deleted while
    // selected in it are released here.
    DeselectAll(Real(surface));
    return win::ReleaseDC(Real(window), Real(surface));
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    win::PAINTSTRUCT real{};
    win::HDC surface = win::BeginPaint(Real(window), &real);
    // Only the surface and the rectangle are carried over; the second field is FALSE whatever the
    // system answered.
    if (paint) {
        *paint = PAINTSTRUCT{
            FromReal<HDC>(surface), FALSE,
            RECT{real.rcPaint.left, real.rcPaint.top, real.rcPaint.right, real.rcPaint.bottom}};
    }
    return FromReal<HDC>(surface);
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    if (!paint) {
        return FALSE;
    }
    // The system's structure from BeginPaint was not kept, so one is rebuilt from the surface and
    // the rectangle, with the other fields zero.
    win::PAINTSTRUCT real{};
    real.hdc = Real(paint->hdc);
    real.rcPaint = win::RECT{paint->rcPaint.left, paint->rcPaint.top, paint->rcPaint.right,
                             paint->rcPaint.bottom};
    // EndPaint gives the surface back to the system, so the program's objects have to leave it
    // first.
    DeselectAll(real.hdc);
    BOOL ended = win::EndPaint(Real(window), &real);
    // Told once painting is over, whether or not the system reported success.
    AccessibleClientPainted(window);
    return ended;
}

BOOL DeleteDC(HDC surface) {
    if (!surface) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        DeleteTestDevice(device);
        return TRUE;
    }
    DeselectAll(Real(surface));
    // DeselectAll replaces the font, brush and pen but not the bitmap, which stays selected until
    // the surface is gone. So its handle is read before DeleteDC, and a pending deletion is tried
    // only after it; any earlier the system would refuse again.
    win::HGDIOBJ bitmap = win::GetCurrentObject(Real(surface), OBJ_BITMAP);
    BOOL deleted = win::DeleteDC(Real(surface));
    NoteDeselected(bitmap);
    return deleted;
}

// A font deleted while still selected goes on counting until its pending deletion succeeds.
int LiveFontCount() {
    return LiveCount(GdiKind::Font);
}

int LiveBrushCount() {
    return LiveCount(GdiKind::Brush);
}

int LivePenCount() {
    return LiveCount(GdiKind::Pen);
}

BOOL ExtTextOutW(HDC surface, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT count, const INT* widths) {
    if (!surface || widths || (count != 0 && !text) || ((options & ETO_CLIPPED) && !rect)) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(surface)) {
        // The background is recorded before the text, in the order in which they cover each other.
        // Without a rectangle the option records nothing.
        if ((options & ETO_OPAQUE) && rect) {
            device->Fill(*rect, device->backColour);
        }
        if (count > 0) {
            device->Text(text, static_cast<int>(count), x, y,
                         (options & ETO_CLIPPED) ? rect : nullptr);
        }
        return TRUE;
    }
    return win::ExtTextOutW(Real(surface), x, y, options, Real(rect), Real(text), count, nullptr);
}

// Answers for fonts only: another kind of object, or a buffer too small for a LOGFONTW, gives 0.
// The size passed on is that of a LOGFONTW, so a larger buffer is filled no further than that.
int GetObjectW(HGDIOBJ object, int size, void* buffer) {
    if (!object || !buffer || size < static_cast<int>(sizeof(LOGFONTW)) ||
        win::GetObjectType(Real(object)) != OBJ_FONT) {
        return 0;
    }
    return win::GetObjectW(Real(object), sizeof(LOGFONTW), buffer);
}
