#include "platform/drawing/bitmap.h"
#include "platform/win32/drawing/gdi_objects.h"
#include "platform/win32/drawing/test_device.h"
#include "platform/win32/windows_api.h"

// The bitmaps are the program's own: no instance means the program, not the system's pictures.
HBITMAP LoadBitmapW(HINSTANCE instance, const WCHAR* name) {
    win::HINSTANCE module = instance ? Real(instance) : win::GetModuleHandleW(nullptr);
    return NoteCreated(win::LoadBitmapW(module, Real(name)), GdiKind::Bitmap);
}

// A memory surface for a test surface is one for the screen: the bitmaps are the system's.
HDC CreateCompatibleDC(HDC surface) {
    win::HDC base = AsTestDevice(surface) ? nullptr : Real(surface);
    return FromReal<HDC>(win::CreateCompatibleDC(base));
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD operation) {
    if (!destination || !source || (operation != SRCCOPY && operation != MERGEPAINT)) {
        return FALSE;
    }
    if (TestDevice* device = AsTestDevice(destination)) {
        win::HGDIOBJ bitmap = win::GetCurrentObject(Real(source), OBJ_BITMAP);
        device->Bitmap(RECT{x, y, x + width, y + height}, FromReal<HBITMAP>(bitmap),
                       RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight},
                       operation);
        return TRUE;
    }
    win::SetStretchBltMode(Real(destination), COLORONCOLOR);
    return win::StretchBlt(Real(destination), x, y, width, height, Real(source), sourceX, sourceY,
                           sourceWidth, sourceHeight, operation);
}

int LiveBitmapCount() {
    return LiveCount(GdiKind::Bitmap);
}
