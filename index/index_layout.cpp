// Breaking the index records into lines for the list's width.
//
// Each record's text starts 13 pixels per level right of the list's left edge (at the edge when
// that indentation would not leave any room). Lines never start with a space; a line that would
// end inside a word is broken at the last space before it, without the space, and a word wider
// than the list is cut where it stops fitting. Every line takes at least one character, so the
// layout ends even in a list too narrow for any.
#include "index/index_layout.h"
#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"
#include "state/alloc_or_abort.h"

#include <cstring>

namespace {

constexpr WORD TableStep = 128;

int RowHeightOfSelectedFont(HDC surface) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    return metrics.tmHeight;
}

// Room for one more line; false when the table cannot grow within its 16-bit counts.
bool MakeRoom(IndexView* view, WORD used) {
    if (used < view->LineCapacity) {
        return true;
    }
    if (view->LineCapacity > 0xFFFF - TableStep - 1) {
        return false;
    }
    const WORD capacity = static_cast<WORD>(view->LineCapacity + TableStep);
    auto* lines = static_cast<IndexLine*>(AllocOrAbort((capacity + 1u) * sizeof(IndexLine)));
    std::memcpy(lines, view->Lines, used * sizeof(IndexLine));
    FreeMemory(view->Lines);
    view->Lines = lines;
    view->LineCapacity = capacity;
    return true;
}

// How many of the `left` characters at `s` go on one line of `available` pixels, and their width.
int FitLine(HDC surface, const BYTE* s, int left, int available, int* width) {
    int w = available;
    int fit = left;
    MeasureFit(surface, s, &w, &fit);
    int count = fit;
    if (s[fit] != 0 && s[fit] != ' ') {
        for (int k = fit - 1; k >= 1; --k) {
            if (s[k] == ' ') {
                count = k;
                MeasureFit(surface, s, &w, &count);
                break;
            }
        }
    }
    if (count == 0) {
        w = 0x7FFF;
        count = 1;
        MeasureFit(surface, s, &w, &count);
    }
    *width = w;
    return count;
}

} // namespace

WORD LayoutIndex(IndexView* view, BYTE* text) {
    if (!view) {
        return IndexLayoutRefused;
    }
    view->ShownCount = 0;
    view->MaxScroll = 0;
    if (!text) {
        return IndexLayoutNoText;
    }
    if (text[2] == 0 || text[4] == 0) {
        return IndexLayoutRefused;
    }
    if (!view->Lines || view->LineCapacity == 0) {
        FreeMemory(view->Lines);
        view->Lines = static_cast<IndexLine*>(AllocOrAbort((TableStep + 1u) * sizeof(IndexLine)));
        view->LineCapacity = TableStep;
    }
    view->Indent = IndexPixels(view->Surface, IndexIndent);
    HFONT before = SelectIndexFont(view, 0x01);
    int rowHeight = RowHeightOfSelectedFont(view->Surface);
    BYTE currentKey = 0x01;
    WORD count = 0;

    IndexRecord record{};
    for (std::size_t offset = 0; ReadIndexRecord(text, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        int indent = view->Indent * record.level;
        if (indent >= view->Width) {
            indent = 0;
        }
        if ((record.style & 0x1F) != (currentKey & 0x1F)) {
            SelectIndexFont(view, record.style);
            rowHeight = RowHeightOfSelectedFont(view->Surface);
        }
        currentKey = record.style;

        const BYTE* s = record.text;
        int left = record.length;
        for (;;) {
            while (*s == ' ') {
                ++s;
                --left;
            }
            if (*s == 0) {
                break;
            }
            if (!MakeRoom(view, count)) {
                SelectObject(view->Surface, before);
                return IndexLayoutOutOfMemory;
            }
            int width = 0;
            const int taken = FitLine(view->Surface, s, left, view->Width - indent, &width);
            view->Lines[count++] = IndexLine{static_cast<WORD>(s - text),
                                             static_cast<WORD>(taken),
                                             static_cast<WORD>(view->Left + indent),
                                             static_cast<WORD>(width),
                                             static_cast<WORD>(rowHeight),
                                             record.id,
                                             record.style};
            if (record.style & IndexShown) {
                ++view->ShownCount;
            }
            s += taken;
            left -= taken;
        }
    }
    view->Lines[count] = IndexLine{};
    view->LineCount = count;
    if (view->Text != text) {
        FreeMemory(view->Text);
        view->Text = text;
    }
    ComputeIndexMaxScroll(view);
    SelectObject(view->Surface, before);
    return 0;
}

void ResizeIndexView(IndexView* view, int width, int height) {
    if (!view) {
        return;
    }
    view->Width = width;
    view->Height = height;
    LayoutIndex(view, view->Text);
}
