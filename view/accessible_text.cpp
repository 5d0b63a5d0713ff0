/*
 * Answers a screen reader's questions about the article on show and carries out its requests. The
 * callers count offsets in the screen text, while the rows and the selection count in the article,
 * so a request is converted through the ScreenLines list before it changes the view, and a
 * negative article offset ends it. The view comes from AppSettings, not from the window argument.
 * A caret move records its place in the shared placed, and the next reading of the content keeps
 * or drops that place by comparing the view's state.
 */
#include "view/accessible_text.h"

#include "state/app_settings.h"
#include "view/character_cells.h"
#include "view/paint.h"
#include "view/rows.h"
#include "view/screen_text.h"
#include "view/scroll_bar_sync.h"
#include "view/selection.h"

#include <algorithm>

namespace {

// Where the caret was put, and what the view showed then; when that changes the caret follows
// the reading position again.
struct PlacedCaret {
    // Only compared as an address, never read through: LayoutArticle may have freed the text
    // since.
    const ArticleText* text = nullptr;
    WORD lesson = 0;
    WORD scrollPos = 0;
    WORD selectionStart = 0;
    WORD selectionEnd = 0;
    WORD highlightStart = 0;
    // An offset in the screen text; -1 when no caret is placed.
    int offset = -1;
};
PlacedCaret placed;

// The values go in by position, so their order must stay that of PlacedCaret's fields.
PlacedCaret Placing(const ReaderView& view, int offset) {
    return PlacedCaret{view.Text,         AppSettings.Lesson,  view.ScrollPos, view.SelectionStart,
                       view.SelectionEnd, view.HighlightStart, offset};
}

// The lesson is compared too, because a new article's text may be allocated where a freed one
// stood.
bool SameArticle(const ReaderView& view) {
    return placed.text == view.Text && placed.lesson == AppSettings.Lesson;
}

bool StillPlaced(const ReaderView& view) {
    const PlacedCaret now = Placing(view, placed.offset);
    return SameArticle(view) && now.scrollPos == placed.scrollPos &&
           now.selectionStart == placed.selectionStart && now.selectionEnd == placed.selectionEnd &&
           now.highlightStart == placed.highlightStart;
}

ReaderView* ReadableView() {
    ReaderView* view = AppSettings.View;
    return view && view->Text && view->Lines ? view : nullptr;
}

// A new article shown from its top reads from its portion's name, which tells it apart from the
// other portions of its book; the book's heading above it is the same for all of them.
int ArticleCaret(ReaderView* view) {
    const std::vector<ScreenLine> lines = ScreenLines(*view);
    if (view->ScrollPos == 0 && lines.size() > 1 && lines[1].style == PortionHeadingStyle) {
        return lines[1].start;
    }
    return ReadingPosition(view);
}

// The first call always takes the new-article branch, since placed.text starts null and a readable
// view has a text. A kept offset goes before the selection: a selection changed after the caret
// was placed has already made StillPlaced fail.
int CaretOf(ReaderView* view, const AccessibleContent& content) {
    const bool selected = content.selectionEnd > content.selectionStart;
    if (!SameArticle(*view)) {
        placed = Placing(*view, selected ? -1 : ArticleCaret(view));
    } else if (!StillPlaced(*view)) {
        placed = Placing(*view, -1);
    }
    if (placed.offset >= 0) {
        return placed.offset;
    }
    if (selected) {
        return content.selectionStart;
    }
    return std::max(ReadingPosition(view), 0);
}

// Edges that merely touch do not overlap: a cell ending at 18 is clear of a banner starting at 18.
bool UnderBanner(const ReaderView& view, const RECT& cell) {
    const RECT& banner = view.BannerExtent;
    return view.BannerShown && cell.left < banner.right && banner.left < cell.right &&
           cell.top < banner.bottom && banner.top < cell.bottom;
}

// Whether the row holding the article offset is drawn whole on screen.
bool RowOnScreen(ReaderView* view, int articleOffset) {
    // Walks the rows as painting does, up to the entry of style 0 that ends the table. With room
    // for 50 and single rows of 20, the third row finds 10 left and counts as off screen.
    const PaintStart start = FindFirstRow(view);
    int room = start.room;
    for (const LineEntry* entry = start.entry; entry->Style != 0 && room >= entry->RowHeight;
         ++entry) {
        if (entry->Offset <= articleOffset && articleOffset <= RowTextEnd(*view, *entry)) {
            return true;
        }
        room -= RowsOf(*entry) * entry->RowHeight;
    }
    return false;
}

// Brings the row holding the article offset on screen, at the top when it was not there.
void ShowRowOf(HWND window, ReaderView* view, int articleOffset) {
    // The offset must not be negative, as the cast would turn -1 into 65535. A row already on
    // screen is not scrolled, but the view is painted either way.
    if (!RowOnScreen(view, articleOffset) &&
        ScrollToTextOffset(view, static_cast<WORD>(articleOffset))) {
        UpdateScrollBar(window);
    }
    PaintView(view, 1);
}

int ArticleOffset(const ReaderView& view, int offset) {
    return ArticleOffsetOf(ScreenLines(view), offset);
}

} // namespace

void MainViewContent(HWND, AccessibleContent* content) {
    ReaderView* view = ReadableView();
    if (!view) {
        return;
    }
    // Must come before CaretOf, which reads the selection from the content filled here.
    ReadScreenText(view, content);
    content->caret = CaretOf(view, *content);
}

// The extent may be filled even when the answer is false, as the banner is tested last.
bool MainViewCharacterExtent(HWND, int offset, RECT* extent) {
    ReaderView* view = ReadableView();
    if (!view) {
        return false;
    }
    const std::vector<ScreenLine> lines = ScreenLines(*view);
    const int articleOffset = ArticleOffsetOf(lines, offset);
    // A line end and a rule's hyphens are drawn as no character.
    return articleOffset >= 0 && ScreenOffsetOf(lines, articleOffset) == offset &&
           CharacterCell(view, articleOffset, extent) && !UnderBanner(*view, *extent);
}

int MainViewOffsetAtPoint(HWND, POINT point) {
    ReaderView* view = ReadableView();
    const int articleOffset = view ? CharacterAtPoint(view, point.x, point.y) : -1;
    if (articleOffset < 0) {
        return -1;
    }
    // The whole cell is tested, not the point, so a character partly under the banner is refused
    // here just as MainViewCharacterExtent refuses it.
    RECT cell{};
    if (CharacterCell(view, articleOffset, &cell) && UnderBanner(*view, cell)) {
        return -1;
    }
    return ScreenOffsetOf(ScreenLines(*view), articleOffset);
}

void MoveMainViewCaret(HWND window, int offset) {
    ReaderView* view = ReadableView();
    const int articleOffset = view ? ArticleOffset(*view, offset) : -1;
    if (articleOffset < 0) {
        return;
    }
    SelectPassage(view, 0, 0);
    ShowRowOf(window, view, articleOffset);
    // Recorded after the selection is cleared and the row shown; taken earlier, the old scroll
    // position or selection would make StillPlaced drop the caret at once.
    placed = Placing(*view, offset);
    TellAccessibleChanges(window);
}

void SelectInMainView(HWND window, int start, int end) {
    ReaderView* view = ReadableView();
    if (!view) {
        return;
    }
    const int from = ArticleOffset(*view, start);
    const int to = ArticleOffset(*view, end);
    if (from < 0 || to < 0) {
        return;
    }
    SelectPassage(view, static_cast<WORD>(from), static_cast<WORD>(to));
    // The ends may come in either order: from 120 to 80 shows the row holding 80.
    ShowRowOf(window, view, std::min(from, to));
    TellAccessibleChanges(window);
}

// Only the start is brought on screen; the selection stays, and a placed caret lasts unless the
// view scrolls.
void ScrollMainViewTo(HWND window, int start, int) {
    ReaderView* view = ReadableView();
    const int articleOffset = view ? ArticleOffset(*view, start) : -1;
    if (articleOffset >= 0) {
        ShowRowOf(window, view, articleOffset);
        TellAccessibleChanges(window);
    }
}

void ExposeMainView(HWND window) {
    AccessibleClientArea area;
    area.role = AccessibleRole::Document;
    area.content = MainViewContent;
    area.characterExtent = MainViewCharacterExtent;
    area.offsetAtPoint = MainViewOffsetAtPoint;
    area.moveCaret = MoveMainViewCaret;
    area.select = SelectInMainView;
    area.scrollTo = ScrollMainViewTo;
    ExposeClientArea(window, area);
}
