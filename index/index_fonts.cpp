// The fonts of the index list, one per style key, made on first use.
//
// The reader's font size is used as a cell height in pixels (at 96 dots per inch, grown with the
// screen's resolution), not converted from points as the reader view does, so the list's text is
// smaller than the article's at the same setting.
#include "archive/markup.h"
#include "index/index_view.h"
#include "platform/drawing/surface.h"
#include "state/alloc_or_abort.h"
#include "state/colour_scheme.h"

namespace {

HFONT MakeIndexFont(HDC surface, const FontChoice& choice, BYTE key) {
    LOGFONTW font{};
    font.lfHeight = IndexPixels(surface, StyledSize(key, choice.FontSize));
    font.lfWeight = StyledWeight(key);
    for (std::size_t i = 0; i + 1 < std::size(font.lfFaceName) && choice.FontName[i] != 0; ++i) {
        font.lfFaceName[i] = choice.FontName[i];
    }
    return CreateFontIndirectW(&font);
}

HFONT CachedFont(IndexView* view, BYTE key) {
    for (FontCacheEntry* entry = view->FontCache; entry; entry = entry->Next) {
        if (entry->Key == key) {
            return entry->Font;
        }
    }
    auto* entry = static_cast<FontCacheEntry*>(AllocOrAbort(sizeof(FontCacheEntry)));
    *entry = FontCacheEntry{view->FontCache, MakeIndexFont(view->Surface, view->Font, key), key};
    view->FontCache = entry;
    return entry->Font;
}

} // namespace

int IndexPixels(HDC surface, int pixels) {
    const int dots = GetDeviceCaps(surface, LOGPIXELSX);
    return dots > 0 ? MulDiv(pixels, dots, 96) : pixels;
}

HFONT SelectIndexFont(IndexView* view, FontRequest request) {
    if (!view) {
        return nullptr;
    }
    const auto key = static_cast<BYTE>(request & StyleFontKeyMask);
    HFONT font = CachedFont(view, key);
    if (request & IndexFontSetsColour) {
        SetTextColor(view->Surface, SchemeTextColour(ScreenColours(), StyledTextColor(key)));
    }
    return SelectObject(view->Surface, font);
}
