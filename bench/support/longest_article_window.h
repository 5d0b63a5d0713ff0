// The reader's main window on the longest article, the worst case, made once for the benchmarks
// that drive it.
#pragma once

#include "archive/archive.h"
#include "bench/support/article_length.h"
#include "platform/system/allocation.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "state/app_settings.h"

#include <cstring>

// Tries articles 1 to 60 and frees each after measuring it. The comparison is strict, so the
// lowest number wins a tie: lengths 500, 900, 900 give 2. If none loads, the result is 1.
inline WORD LongestArticle() {
    WORD longest = 1;
    std::size_t longestLength = 0;
    for (WORD number = 1; number <= 60; ++number) {
        ArticleText* text = LoadArticle(number);
        if (text && ArticleLength(text) > longestLength) {
            longest = number;
            longestLength = ArticleLength(text);
        }
        FreeMemory(text);
    }
    return longest;
}

// The lambda runs on the first call, and later calls return the same window. That first call
// clears AppSettings, so settings a benchmark needs must be made after it.
inline HWND LongestArticleWindow() {
    static HWND window = [] {
        std::memset(&AppSettings, 0, sizeof AppSettings);
        AppSettings.Flags = DefaultSettingsFlags;
        AppSettings.SurroundingGutter = 10;
        AppSettings.Lesson = LongestArticle();
        RegisterMainClass(nullptr, u"Lumera");
        HWND made = CreateWindowExW(WS_EX_WINDOWEDGE, u"Lumera", u"Lumera",
                                    WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL, 0, 0, 1000, 800,
                                    nullptr, nullptr, nullptr, nullptr);
        ShowWindow(made, SW_SHOWNORMAL);
        return made;
    }();
    return window;
}
