// The walk of a search through the articles. Each article is expanded afresh and released at once
// when it holds no match, so at most one extra article is held at a time.
#include "shell/search.h"

#include "archive/archive.h"
#include "calendar/this_week.h"
#include "platform/allocation.h"
#include "platform/message_box.h"
#include "shell/menu_check.h"
#include "shell/navigation.h"
#include "state/app_settings.h"
#include "view/location_banner.h"
#include "view/paint.h"
#include "view/search.h"
#include "view/window_paint.h"

#include <cstring>

namespace {

WORD FollowingArticle(WORD article) {
    return article >= LastArticle ? FirstArticle : static_cast<WORD>(article + 1);
}

// Looks through every other article in number order after `current`; with no current article
// (0) through all of them. The article with a match becomes current and is laid out in the view.
WORD FindInOtherArticles(WORD current) {
    WORD article = FollowingArticle(current);
    for (int visited = 0; visited < LastArticle && article != current; ++visited) {
        ArticleText* text = LoadArticle(article);
        if (text) {
            WORD hit = FindInArticle(text, 0);
            // The view takes the text only when it could lay it out; one it cannot is skipped
            // like an article that cannot be loaded.
            if (hit && LayoutArticle(AppSettings.View, text, true) == 0) {
                SetCurrentArticle(article, true);
                return hit;
            }
            FreeMemory(text);
        }
        article = FollowingArticle(article);
    }
    return 0;
}

void ShowMatch(ReaderView* view, WORD hit) {
    ScrollToTextOffset(view, hit);
    RepaintNow(nullptr, PaintAfresh);
    view->HighlightStart = hit;
    view->HighlightEnd = static_cast<WORD>(hit + std::strlen(AppSettings.SearchString));
    PaintView(view, 1);
    UpdateBookmarkCheck(AppSettings.MainWindow);
    DrawLocationBanner(view);
}

} // namespace

int RunSearch(HWND owner) {
    ReaderView* view = AppSettings.View;
    if (AppSettings.SearchString[0] == 0 || !view) {
        return 0;
    }
    WORD hit = 0;
    if (view->Text) {
        hit = FindInArticle(view->Text, view->HighlightStart + 1);
    }
    if (!hit) {
        hit = FindInOtherArticles(AppSettings.Lesson);
    }
    if (!hit && view->HighlightStart != 0 && view->Text) {
        hit = FindInArticle(view->Text, 0);
    }
    if (!hit) {
        MessageBoxW(owner, u"Not Found!", u"Lumera", MB_OK);
        return 0;
    }
    ShowMatch(view, hit);
    return 1;
}
