// Making and releasing the index list, and the scroll arithmetic.
#include "index/index_view.h"
#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"
#include "state/alloc_or_abort.h"
#include "view/view_rectangle.h"

#include <cstring>

IndexView* CreateIndexView(HDC surface, const RECT* rect, const FontChoice& font, WORD capacity) {
    if (!surface) {
        return nullptr;
    }
    auto* view = static_cast<IndexView*>(AllocOrAbort(sizeof(IndexView)));
    std::memset(view, 0, sizeof *view);
    view->Surface = surface;
    view->Font = font;
    if (rect) {
        PlaceView(view, *rect);
    }
    // The extra element is for the terminator, so even a table filled with `capacity` lines can
    // end in a line of Style 0.
    view->Lines = static_cast<IndexLine*>(AllocOrAbort((capacity + 1u) * sizeof(IndexLine)));
    // Until a layout fills it, the table is just its terminator, so a walk from Lines stops at
    // once.
    view->Lines[0] = IndexLine{};
    view->LineCapacity = capacity;
    return view;
}

void DestroyIndexView(IndexView* view) {
    if (!view) {
        return;
    }
    for (FontCacheEntry* entry = view->FontCache; entry;) {
        // Next has to be read before its entry is freed.
        FontCacheEntry* next = entry->Next;
        DeleteObject(entry->Font);
        FreeMemory(entry);
        entry = next;
    }
    FreeMemory(view->Text);
    FreeMemory(view->Lines);
    FreeMemory(view);
}

void ComputeIndexMaxScroll(IndexView* view) {
    if (!view || !view->Lines || view->LineCount == 0 || view->ShownCount == 0) {
        return;
    }
    // Count the shown lines that fit whole at the bottom of the list.
    int room = view->Height;
    int fitting = 0;
    // Hidden lines take no room and are not counted. With Height 100 and ten shown rows of 16, six
    // fit (96 pixels), so MaxScroll becomes 4.
    for (int i = view->LineCount - 1; i >= 0; --i) {
        const IndexLine& line = view->Lines[i];
        if (line.RowHeight > room) {
            break;
        }
        if (IsShown(line)) {
            room -= line.RowHeight;
            ++fitting;
        }
    }
    view->MaxScroll = static_cast<WORD>(view->ShownCount - fitting);
}

bool ScrollIndex(IndexView* view, int delta) {
    if (!view) {
        return false;
    }
    // Worked out as int so that a step above the top goes negative and is clamped; in a WORD, 2 -
    // 5 would wrap to a large position.
    int position = view->ScrollPos + delta;
    if (position < 0) {
        position = 0;
    }
    if (position > view->MaxScroll) {
        position = view->MaxScroll;
    }
    if (position == view->ScrollPos) {
        return false;
    }
    view->ScrollPos = static_cast<WORD>(position);
    return true;
}

IndexLine* AfterRun(IndexLine* line) {
    const WORD id = line->Id;
    // The Style test ends the last run at the terminator, whatever Id that holds.
    while (line->Style != 0 && line->Id == id) {
        ++line;
    }
    return line;
}

IndexLine* FirstVisibleLine(IndexView* view) {
    IndexLine* line = view->Lines;
    // With ScrollPos 2 and lines shown, hidden, shown, the walk ends on the fourth line. The line
    // returned may itself be hidden, so callers go on testing IsShown.
    for (int passed = 0; passed < view->ScrollPos && line->Style != 0; ++line) {
        if (IsShown(*line)) {
            ++passed;
        }
    }
    return line;
}
