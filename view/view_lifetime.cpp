// Making, resizing, refonting and destroying a view.
#include "platform/system/allocation.h"
#include "view/paint.h"
#include "view/reader_view.h"
#include "view/rows.h"
#include "view/style_fonts.h"
#include "view/view_rectangle.h"

#include <new>

// The view borrows the surface, which DestroyReaderView does not release. If the row table cannot
// be allocated, the view is still returned, with no rows and its capacity unset.
ReaderView* CreateReaderView(HDC surface, const RECT* rect, const FontChoice& font, WORD capacity) {
    if (!surface) {
        return nullptr;
    }
    void* memory = AllocMemory(sizeof(ReaderView));
    if (!memory) {
        return nullptr;
    }
    auto* view = new (memory) ReaderView{};
    view->Surface = surface;
    view->Font = font;
    if (rect) {
        PlaceView(view, *rect);
    }
    if (capacity != 0) {
        // One entry more than the capacity leaves space for the entry of style 0 that ends every
        // walk over the rows: a capacity of 100 allocates 101.
        view->Lines = static_cast<LineEntry*>(AllocMemory((capacity + 1u) * sizeof(LineEntry)));
        if (view->Lines) {
            view->Lines[0] = LineEntry{};
            view->LineCapacity = capacity;
        }
    }
    return view;
}

int ResizeReaderView(ReaderView* view, int width, int height) {
    if (!view) {
        return -1;
    }
    // A refused size leaves the old size and layout in place.
    if (width <= 0 || height <= 0) {
        return ResizeNotPositive;
    }
    view->Width = width;
    view->Height = height;
    return LayoutArticle(view, view->Text, false);
}

int SetViewFont(ReaderView* view, const FontChoice& font) {
    if (!view) {
        return -1;
    }
    view->Font = font;
    // Must come before the layout, which would otherwise find fonts of the old choice in the
    // cache.
    RemakeStyleFonts(view);
    if (LayoutArticle(view, view->Text, false) != 0) {
        return 1;
    }
    return PaintView(view, 1);
}

int ZoomReaderView(ReaderView* view, const FontChoice& font) {
    if (!view) {
        return -1;
    }
    // Row numbers change with the font but text offsets do not, so the top row is remembered by
    // its offset. If that is 420, the row now holding 420 goes to the top, or as near as MaxScroll
    // allows.
    const WORD top = view->Lines ? FindFirstRow(view).entry->Offset : 0;
    view->Font = font;
    RemakeStyleFonts(view);
    const int laidOut = LayoutArticle(view, view->Text, false);
    if (laidOut == 0) {
        ScrollToTextOffset(view, top);
    }
    return laidOut;
}

// Frees the text, rows and fonts; without releaseRecord the record itself stays with the caller,
// its pointers cleared.
void DestroyReaderView(ReaderView* view, bool releaseRecord) {
    if (!view) {
        return;
    }
    FreeMemory(view->Text);
    view->Text = nullptr;
    FreeMemory(view->Lines);
    view->Lines = nullptr;
    view->LineCapacity = 0;
    view->LineCount = 0;
    // Both pointed into the table just released.
    view->PaintFrom = nullptr;
    view->PaintStop = nullptr;
    ReleaseStyleFonts(view);
    if (releaseRecord) {
        FreeMemory(view);
    }
}
