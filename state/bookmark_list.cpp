#include "state/bookmark_list.h"
#include "archive/archive.h"
#include "platform/system/allocation.h"
#include "state/app_settings.h"
#include "state/settings_store.h"

#include <algorithm>

namespace {

// The menu marks each article once, so no list is longer than the articles.
constexpr std::size_t MostBookmarks = LastArticle;

bool IsArticleNumber(WORD unit) {
    return unit >= FirstArticle && unit <= LastArticle;
}

// The article numbers of a stored value, each the first time it appears, in stored order. Units
// that name no article (the final 0 among them), repeats and an odd last byte are left out, so
// the list in memory holds at most one entry per article and always ends in a 0 unit.
void TakeStoredList(const BYTE* bytes, std::size_t size) {
    auto* list = static_cast<WORD*>(AllocMemory((MostBookmarks + 1) * sizeof(WORD)));
    if (!list) {
        return;
    }
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < size && count < MostBookmarks; i += 2) {
        const auto unit = static_cast<WORD>(bytes[i] | bytes[i + 1] << 8);
        if (IsArticleNumber(unit) && std::find(list, list + count, unit) == list + count) {
            list[count++] = unit;
        }
    }
    list[count] = 0;
    AppSettings.Bookmarks = list;
    AppSettings.BookmarkCount = static_cast<WORD>(count);
}

} // namespace

void LoadBookmarks() {
    AppSettings.Bookmarks = nullptr;
    AppSettings.BookmarkCount = 0;
    DWORD size = 0;
    BYTE* stored = ReadSettingBlob(u"Bookmarks", nullptr, &size);
    if (stored) {
        TakeStoredList(stored, size);
        FreeMemory(stored);
    }
}

void SaveBookmarks() {
    const std::size_t count = AppSettings.Bookmarks ? AppSettings.BookmarkCount : 0;
    const std::size_t size = 2 * count + 2;
    auto* bytes = static_cast<BYTE*>(AllocMemory(size));
    if (!bytes) {
        return; // what was stored before stays
    }
    for (std::size_t i = 0; i < count; ++i) {
        bytes[2 * i] = static_cast<BYTE>(AppSettings.Bookmarks[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<BYTE>(AppSettings.Bookmarks[i] >> 8);
    }
    bytes[size - 2] = 0;
    bytes[size - 1] = 0;
    WriteSettingBlob(u"Bookmarks", bytes, static_cast<DWORD>(size));
    FreeMemory(bytes);
}

void FreeBookmarks() {
    FreeMemory(AppSettings.Bookmarks);
    AppSettings.Bookmarks = nullptr;
}

int IsBookmarked() {
    for (const WORD* unit = AppSettings.Bookmarks; unit && *unit != 0; ++unit) {
        if (*unit == AppSettings.Lesson) {
            return 1;
        }
    }
    return 0;
}

void AddBookmark() {
    if (IsBookmarked() || AppSettings.BookmarkCount >= MostBookmarks) {
        return;
    }
    const WORD count = AppSettings.Bookmarks ? AppSettings.BookmarkCount : 0;
    auto* list = static_cast<WORD*>(AllocMemory(count * 2u + 4u));
    if (!list) {
        return;
    }
    std::copy_n(AppSettings.Bookmarks ? AppSettings.Bookmarks : list, count, list);
    FreeMemory(AppSettings.Bookmarks);
    list[count] = AppSettings.Lesson;
    list[count + 1] = 0;
    AppSettings.Bookmarks = list;
    AppSettings.BookmarkCount = static_cast<WORD>(count + 1);
}

void RemoveBookmark() {
    WORD* list = AppSettings.Bookmarks;
    if (!list) {
        return;
    }
    WORD* kept = list;
    for (const WORD* unit = list; *unit != 0; ++unit) {
        if (*unit == AppSettings.Lesson) {
            --AppSettings.BookmarkCount;
        } else {
            *kept++ = *unit;
        }
    }
    *kept = 0;
}
