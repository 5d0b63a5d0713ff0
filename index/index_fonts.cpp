// The fonts of the index list, one per style key, made on first use.
//
// The reader's font size is used as a cell height in pixels, not converted from points as the
// reader view does, so the list's text is smaller than the article's at the same setting.
#include "index/index_view.h"
#include "platform/surface.h"
#include "shell/alloc_or_abort.h"

namespace {

constexpr BYTE KeyMask = 0x1F;
constexpr BYTE SmallBit = 0x02;
constexpr BYTE LargeBit = 0x04;
constexpr BYTE BoldBit = 0x08;

LONG CellHeight(std::int32_t size, BYTE key) {
    if (key & LargeBit) {
        return size == 0 ? 20 : size * 5 / 4;
    }
    if (key & SmallBit) {
        return size == 0 ? 14 : size * 6 / 8;
    }
    return size;
}

HFONT MakeIndexFont(const FontChoice& choice, BYTE key) {
    LOGFONTW font{};
    font.lfHeight = CellHeight(choice.FontSize, key);
    font.lfWeight = (key & BoldBit) ? FW_BOLD : FW_NORMAL;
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
    *entry = FontCacheEntry{view->FontCache, MakeIndexFont(view->Font, key), key};
    view->FontCache = entry;
    return entry->Font;
}

} // namespace

HFONT SelectIndexFont(IndexView* view, FontRequest request) {
    if (!view) {
        return nullptr;
    }
    const auto key = static_cast<BYTE>(request & KeyMask);
    HFONT font = CachedFont(view, key);
    if (request & IndexFontSetsColour) {
        const bool blue = (key & (LargeBit | BoldBit)) == (LargeBit | BoldBit);
        SetTextColor(view->Surface, blue ? IndexHeaderColour : RGB(0, 0, 0));
    }
    return SelectObject(view->Surface, font);
}
