/*
 * Changes the current article and brings the view, reading aloud and the Bookmark check mark
 * along. Stepping also ends in GoToArticle, which keeps the old article and flags to put back if
 * loading fails.
 */
#include "shell/navigation.h"
#include "archive/archive.h"
#include "calendar/this_week.h"
#include "platform/system/allocation.h"
#include "shell/menu_check.h"
#include "shell/read_aloud.h"
#include "state/app_settings.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

int GoToArticle(HWND window, WORD article) {
    const WORD oldLesson = AppSettings.Lesson;
    const DWORD oldFlags = AppSettings.Flags;
    StopReading(window);
    SetCurrentArticle(article, true);
    ArticleText* text = LoadArticle(AppSettings.Lesson);
    if (!text) {
        AppSettings.Lesson = oldLesson;
        AppSettings.Flags = oldFlags;
        return 1;
    }
    if (AppSettings.View) {
        LayoutArticle(AppSettings.View, text, true);
        AppSettings.View->ScrollPos = 0;
    } else {
        FreeMemory(text); // no view to show it in; the article is current all the same
    }
    RepaintNow(window, PaintAfresh);
    UpdateBookmarkCheck(window);
    return 0;
}

void StepArticle(HWND window, int step) {
    // An int can hold a step below the first article. 60 + 1 gives 61 and wraps to 1; 1 - 1 gives
    // 0 and wraps to 60, so 0 never reaches GoToArticle as "this week's".
    int next = AppSettings.Lesson + step;
    if (next > LastArticle) {
        next = FirstArticle;
    } else if (next < FirstArticle) {
        next = LastArticle;
    }
    GoToArticle(window, static_cast<WORD>(next));
}

void NextArticle(HWND window) {
    StepArticle(window, +1);
}

void PreviousArticle(HWND window) {
    StepArticle(window, -1);
}
