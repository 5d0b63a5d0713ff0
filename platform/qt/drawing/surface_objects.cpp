// Fonts, brushes and pens: making them, selecting them into surfaces and releasing them.
#include "platform/qt/drawing/surface_internal.h"

namespace {

// Objects made through MakeObject are counted here until Release. Stock objects are left out, so a
// count returns to zero once every object of that kind made by a caller is gone.
int liveFonts = 0;
int liveBrushes = 0;
int livePens = 0;
int liveBitmaps = 0;

int& LiveCount(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Font: return liveFonts;
    case ObjectKind::Brush: return liveBrushes;
    case ObjectKind::Pen: return livePens;
    case ObjectKind::Bitmap: return liveBitmaps;
    }
    return liveFonts;
}

HGDIOBJ MakeObject(ObjectKind kind) {
    auto* object = new PlatformObject;
    object->kind = kind;
    ++LiveCount(kind);
    return object;
}

void Release(HGDIOBJ object) {
    --LiveCount(object->kind);
    delete object;
}

// Skips the live count on purpose, as stock objects are never released: DeleteObject refuses them,
// so releasePending stays false and LetGo leaves them alone even at zero selections.
HGDIOBJ MakeStock(ObjectKind kind, COLORREF colour) {
    auto* object = new PlatformObject;
    object->kind = kind;
    object->stock = true;
    object->colour = colour;
    return object;
}

// What a new surface starts with: the default font, the white brush and a black pen.
HGDIOBJ DefaultFont() {
    // Made on first use and then shared by all surfaces.
    static HGDIOBJ font = MakeStock(ObjectKind::Font, 0);
    return font;
}

HGDIOBJ WhiteBrush() {
    static HGDIOBJ brush = MakeStock(ObjectKind::Brush, 0xFFFFFF);
    return brush;
}

HGDIOBJ BlackBrush() {
    static HGDIOBJ brush = MakeStock(ObjectKind::Brush, 0);
    return brush;
}

HGDIOBJ BlackPen() {
    static HGDIOBJ pen = MakeStock(ObjectKind::Pen, 0);
    return pen;
}

// A new memory surface holds a one-pixel white bitmap until another one is selected.
HGDIOBJ DefaultBitmap() {
    static HGDIOBJ bitmap = [] {
        HGDIOBJ stock = MakeStock(ObjectKind::Bitmap, 0xFFFFFF);
        stock->picture = QImage(1, 1, QImage::Format_RGB32);
        stock->picture.fill(Qt::white);
        return stock;
    }();
    return bitmap;
}

// Gives a reference, so that SelectObject can both read the current object and replace it in
// place.
HGDIOBJ& Slot(PlatformSurface& surface, ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Font: return surface.selectedFont;
    case ObjectKind::Brush: return surface.selectedBrush;
    case ObjectKind::Pen: return surface.selectedPen;
    case ObjectKind::Bitmap: return surface.selectedBitmap;
    }
    return surface.selectedFont;
}

void TakeHold(HGDIOBJ object) {
    ++object->selections;
}

void LetGo(HGDIOBJ object) {
    // Only an object already deleted by its owner is released here; one merely deselected stays
    // valid for the next selection.
    if (--object->selections == 0 && object->releasePending) {
        Release(object);
    }
}

} // namespace

PlatformSurface::PlatformSurface()
    : selectedFont(DefaultFont()), selectedBrush(WhiteBrush()), selectedPen(BlackPen()),
      selectedBitmap(DefaultBitmap()) {
    // The defaults are held like any other selection, so that the destructor and SelectObject can
    // let go of whatever is in a slot without asking where it came from.
    TakeHold(selectedFont);
    TakeHold(selectedBrush);
    TakeHold(selectedPen);
    TakeHold(selectedBitmap);
}

// A font or bitmap deleted while selected here is released now, unless another surface still holds
// it.
PlatformSurface::~PlatformSurface() {
    LetGo(selectedFont);
    LetGo(selectedBrush);
    LetGo(selectedPen);
    LetGo(selectedBitmap);
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
    if (!font) {
        return nullptr;
    }
    HGDIOBJ object = MakeObject(ObjectKind::Font);
    object->font = *font;
    // The caller may have filled all 32 units without a 0, so the last one is forced and a name
    // keeps at most 31.
    object->font.lfFaceName[31] = 0;
    return object;
}

HBITMAP MakeBitmapObject(const QImage& picture) {
    HGDIOBJ object = MakeObject(ObjectKind::Bitmap);
    object->picture = picture;
    return object;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
    HGDIOBJ object = MakeObject(ObjectKind::Brush);
    // Keeps the three colour bytes and clears the top one.
    object->colour = colour & 0xFFFFFF;
    return object;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
    if (style != PS_SOLID || width < 0 || width > 1) {
        return nullptr; // only the thin solid pen is drawn
    }
    HGDIOBJ object = MakeObject(ObjectKind::Pen);
    object->colour = colour & 0xFFFFFF;
    return object;
}

HGDIOBJ GetStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH: return WhiteBrush();
    case BLACK_BRUSH: return BlackBrush();
    default: return nullptr;
    }
}

// TRUE means the object is given up, not that it is gone: while a surface has it selected it lives
// on, marked. A second call during that time gives FALSE. After an unselected object is deleted,
// its handle must not be used again.
BOOL DeleteObject(HGDIOBJ object) {
    if (!object || object->stock || object->releasePending) {
        return FALSE;
    }
    if (object->selections > 0) {
        object->releasePending = true;
    } else {
        Release(object);
    }
    return TRUE;
}

HGDIOBJ SelectObject(HDC surface, HGDIOBJ object) {
    // An object waiting for release cannot be selected anew, which would prolong a life its owner
    // has ended.
    if (!surface || !object || object->releasePending) {
        return nullptr;
    }
    HGDIOBJ& slot = Slot(*surface, object->kind);
    HGDIOBJ previous = slot;
    // A deleted object released by letting go of it is gone: there is nothing to put back.
    bool previousGoes = previous != object && previous->selections == 1 && previous->releasePending;
    // The new object is held before the old one is let go, so selecting the same object again
    // takes its count from 1 to 2 and back, never through 0. Whether the previous one goes is
    // worked out beforehand, since LetGo may delete it.
    TakeHold(object);
    slot = object;
    LetGo(previous);
    return previousGoes ? nullptr : previous;
}

const FontFace& SelectedFace(PlatformSurface& surface) {
    HGDIOBJ font = surface.selectedFont;
    const void* maker = surface.FaceMaker();
    int resolution = surface.Resolution();
    // A font keeps one face, for the last maker and resolution that asked. Used at 96 and then at
    // 600 dots per inch, it drops the first face and makes another, so a reference returned
    // earlier for that font is no longer valid.
    if (!font->face || font->faceMaker != maker || font->faceResolution != resolution) {
        font->face = surface.MakeFace(font->font);
        font->faceMaker = maker;
        font->faceResolution = resolution;
    }
    return *font->face;
}

int LiveFontCount() {
    return liveFonts;
}

int LiveBrushCount() {
    return liveBrushes;
}

int LivePenCount() {
    return livePens;
}

int LiveBitmapCount() {
    return liveBitmaps;
}
