/*
 * Makes fonts on demand and keeps them in a linked list owned by the view. SelectStyleFont looks a
 * request up by its masked key, makes the font if needed and selects it, handing back the previous
 * font for the caller to restore. When the font choice changes, RemakeStyleFonts must run, since
 * the keys do not record the choice.
 */
#include "view/style_fonts.h"

#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"

namespace {

constexpr int PrintFontPoints = 8;

int PointsFor(const ReaderView& view, FontRequest request) {
    BYTE style = static_cast<BYTE>(request & StyleFontKeyMask);
    if ((request & FontRequestPrintFont) && !(style & (StyleLarge | StyleSmall))) {
        return PrintFontPoints;
    }
    const int points = StyledSize(style, view.Font.FontSize);
    return points != 0 ? points : DefaultFontPoints;
}

} // namespace

HFONT CreateStyleFont(ReaderView* view, FontRequest request) {
    LOGFONTW font{};
    int pixelsPerInch = GetDeviceCaps(view->Surface, LOGPIXELSY);
    // A negative height asks for character height without internal leading: 12 points give -16 at
    // 96 dots per inch and -100 at 600.
    font.lfHeight = -MulDiv(PointsFor(*view, request), pixelsPerInch, 72);
    font.lfWeight = StyledWeight(static_cast<BYTE>(request & StyleFontKeyMask));
    // Copies at most 31 characters, so the zeroed last one ends the name.
    for (int i = 0; i < 31 && view->Font.FontName[i] != 0; ++i) {
        font.lfFaceName[i] = view->Font.FontName[i];
    }
    return CreateFontIndirectW(&font);
}

HFONT SelectStyleFont(ReaderView* view, FontRequest request) {
    if (!view) {
        return nullptr;
    }
    FontRequest key = request & FontRequestKeyMask;
    FontCacheEntry* entry = view->FontCache;
    // An entry whose font could not be made does not count as a match.
    while (entry && !(entry->Key == key && entry->Font)) {
        entry = entry->Next;
    }
    if (!entry) {
        entry = static_cast<FontCacheEntry*>(AllocMemory(sizeof(FontCacheEntry)));
        if (entry) {
            *entry = FontCacheEntry{view->FontCache, CreateStyleFont(view, key), key};
            view->FontCache = entry;
        }
    }
    if (request & FontRequestSetsColour) {
        const COLORREF day = StyledTextColor(static_cast<BYTE>(key & StyleFontKeyMask));
        SetTextColor(view->Surface, SchemeTextColour(ViewColours(*view), day));
    }
    return entry && entry->Font ? SelectObject(view->Surface, entry->Font) : nullptr;
}

void RemakeStyleFonts(ReaderView* view) {
    for (FontCacheEntry* entry = view->FontCache; entry; entry = entry->Next) {
        DeleteObject(entry->Font);
        entry->Font = CreateStyleFont(view, entry->Key);
    }
}

void ReleaseStyleFonts(ReaderView* view) {
    while (FontCacheEntry* entry = view->FontCache) {
        // The next entry is read before this one is freed.
        view->FontCache = entry->Next;
        DeleteObject(entry->Font);
        FreeMemory(entry);
    }
}
