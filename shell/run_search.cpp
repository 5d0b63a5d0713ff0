// The walk of a search through the articles. Each article is expanded afresh and released at once
// when it holds no match, so at most one extra article is held at a time.
#include "shell/search.h"

#include "archive/archive.h"
#include "calendar/this_week.h"
#include "platform/dialogs/message_box.h"
#include "platform/system/allocation.h"
#include "shell/menu_check.h"
#include "shell/navigation.h"
#include "shell/read_aloud.h"
#include "state/app_settings.h"
#include "view/location_banner.h"
#include "view/paint.h"
#include "view/search.h"
#include "view/window_paint.h"

#include <cstring>

namespace {

// A match beyond every offset an article has.
constexpr int PastTheEnd = 0x10000;

WORD FollowingArticle(WORD article) {
    return article >= LastArticle ? FirstArticle : static_cast<WORD>(article + 1);
}

WORD PrecedingArticle(WORD article) {
    return article <= FirstArticle || article > LastArticle ? LastArticle
                                                            : static_cast<WORD>(article - 1);
}

// Looks through every other article in number order after `current` (before it, backwards);
// with no current article (0) through all of them. The article with a match becomes current
// and is laid out in the view.
WORD FindInOtherArticles(WORD current, bool backwards) {
    WORD article = backwards ? PrecedingArticle(current) : FollowingArticle(current);
    for (int visited = 0; visited < LastArticle && article != current; ++visited) {
        ArticleText* text = LoadArticle(article);
        if (text) {
            WORD hit = backwards ? FindLastInArticle(text, PastTheEnd) : FindInArticle(text, 0);
            // The view takes the text only when it could lay it out; one it cannot is skipped
            // like an article that cannot be loaded.
            if (hit && LayoutArticle(AppSettings.View, text, true) == 0) {
                SetCurrentArticle(article, true);
                return hit;
            }
            FreeMemory(text);
        }
        article = backwards ? PrecedingArticle(article) : FollowingArticle(article);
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

// The search's three steps: on in the current article from the match shown, the other
// articles, the current article again from its other end.
int Search(HWND owner, bool backwards) {
    ReaderView* view = AppSettings.View;
    if (AppSettings.SearchString[0] == 0 || !view) {
        return 0;
    }
    StopReading(AppSettings.MainWindow);
    const WORD shown = view->HighlightStart;
    WORD hit = 0;
    if (view->Text) {
        hit = backwards ? FindLastInArticle(view->Text, shown != 0 ? shown : PastTheEnd)
                        : FindInArticle(view->Text, shown + 1);
    }
    if (!hit) {
        hit = FindInOtherArticles(AppSettings.Lesson, backwards);
    }
    if (!hit && shown != 0 && view->Text) {
        hit = backwards ? FindLastInArticle(view->Text, PastTheEnd) : FindInArticle(view->Text, 0);
    }
    if (!hit) {
        MessageBoxW(owner, u"Not Found!", u"Lumera", MB_OK);
        return 0;
    }
    ShowMatch(view, hit);
    return 1;
}

} // namespace

int RunSearch(HWND owner) {
    return Search(owner, false);
}

int RunSearchBackwards(HWND owner) {
    return Search(owner, true);
}
