// Loading bitmaps, memory surfaces and copying between surfaces.
#include "platform/drawing/bitmap.h"
#include "platform/drawing/surface_backend.h"
#include "platform/qt/drawing/bitmap_resources.h"
#include "platform/qt/drawing/surface_internal.h"

HBITMAP LoadBitmapW(HINSTANCE, const WCHAR* name) {
    // The pointer must carry a resource number rather than an address; a name given as real text
    // is refused.
    if (!name || !IS_INTRESOURCE(name)) {
        return nullptr;
    }
    const QImage picture =
        BitmapResourceImage(static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name)));
    if (picture.isNull()) {
        return nullptr;
    }
    // RGB32 has no alpha channel and is also the format of the default bitmap in a new memory
    // surface.
    return MakeBitmapObject(picture.convertToFormat(QImage::Format_RGB32));
}

// The surface given is ignored: the new one draws into its one-pixel default bitmap until
// SelectObject gives it another.
HDC CreateCompatibleDC(HDC) {
    return CreateBitmapSurface();
}

BOOL StretchBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
                int sourceY, int sourceWidth, int sourceHeight, DWORD operation) {
    // Empty and negative sizes are refused, so the rectangles below always run left to right and
    // top to bottom.
    if (!destination || !source || (operation != SRCCOPY && operation != MERGEPAINT) ||
        width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) {
        return FALSE;
    }
    destination->DrawBitmap(RECT{x, y, x + width, y + height}, source->selectedBitmap,
                            RECT{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight},
                            operation);
    return TRUE;
}
