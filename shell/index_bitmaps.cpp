/*
 * Loads three bitmaps from the program's resources into AppSettings and deletes them again through
 * a table of those fields. AppSettings.Instance must be set before loading.
 */
#include "shell/index_bitmaps.h"
#include "platform/drawing/bitmap.h"
#include "state/app_settings.h"

namespace {

constexpr WORD CollapsedBoxResource = 201;
constexpr WORD ExpandedBoxResource = 202;
constexpr WORD EntryPageResource = 203;

// Addresses rather than handles, so that deletion can also set each field to null, and a second
// call finds nothing to delete.
HBITMAP* const IndexBitmaps[] = {&AppSettings.CollapsedBoxBitmap, &AppSettings.ExpandedBoxBitmap,
                                 &AppSettings.EntryPageBitmap};

} // namespace

void LoadIndexBitmaps() {
    AppSettings.CollapsedBoxBitmap =
        LoadBitmapW(AppSettings.Instance, MAKEINTRESOURCEW(CollapsedBoxResource));
    AppSettings.ExpandedBoxBitmap =
        LoadBitmapW(AppSettings.Instance, MAKEINTRESOURCEW(ExpandedBoxResource));
    AppSettings.EntryPageBitmap =
        LoadBitmapW(AppSettings.Instance, MAKEINTRESOURCEW(EntryPageResource));
}

void DeleteIndexBitmaps() {
    for (HBITMAP* bitmap : IndexBitmaps) {
        if (*bitmap) {
            DeleteObject(*bitmap);
            *bitmap = nullptr;
        }
    }
}
