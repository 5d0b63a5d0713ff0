// Which lines of the index are shown: expanding and collapsing groups, revealing the current
// article when the list opens, and keeping what was shown across a new layout (which starts every
// line from its record's stored style).
#include "index/index_view.h"
#include "state/alloc_or_abort.h"

namespace {

bool Usable(const IndexView* view) {
    return view && view->Text && view->Lines;
}

bool IsHeader(const IndexLine& line) {
    return (line.Id & IndexGroupHeader) != 0;
}

void Show(IndexView* view, IndexLine* line) {
    if (!IsShown(*line)) {
        line->Style |= IndexShown;
        ++view->ShownCount;
    }
}

} // namespace

void ShowRun(IndexView* view, IndexLine* line, int direction) {
    if (!Usable(view) || !line) {
        return;
    }
    const WORD id = line->Id;
    while (line->Style != 0 && line->Id == id) {
        if (!IsShown(*line)) {
            Show(view, line);
            if (IsHeader(*line)) {
                line->Style &= static_cast<BYTE>(~IndexExpanded); // shown this way, it is collapsed
            }
        }
        if (direction < 0 && line == view->Lines) {
            break;
        }
        line += direction;
    }
}

void RevealArticle(IndexView* view, WORD article) {
    if (!Usable(view) || article == 0) {
        return;
    }
    IndexLine* found = view->Lines;
    while (found->Style != 0 && (IsHeader(*found) || (found->Id & IndexNumberMask) != article)) {
        ++found;
    }
    // Not listed, or already in sight (a bookmarked article, in the open Bookmarks group).
    if (found->Style == 0 || IsShown(*found)) {
        return;
    }
    ShowRun(view, found, +1);
    ShowRun(view, AfterRun(found), +1); // the next article, or the next header
    int lastX = found->X;
    for (IndexLine* line = found;; --line) {
        if (line->X < lastX) {
            ShowRun(view, line, -1); // the enclosing headers
            lastX = line->X;
        }
        if (line == view->Lines) {
            break;
        }
    }
}

// Collapsing hides everything below the header down to the next line less indented than its
// first child; expanding shows only the lines at the first child's indentation. The header's own
// further lines, when its text takes more than one, stay shown either way.
int ToggleGroup(IndexView* view, IndexLine* header) {
    if (!Usable(view) || !header || header->Style == 0) {
        return 0;
    }
    const bool wasExpanded = (header->Style & IndexExpanded) != 0;
    header->Style ^= IndexExpanded;
    const WORD shownBefore = view->ShownCount;
    const WORD group = header->Id & IndexNumberMask;
    int childX = header[1].X;
    for (IndexLine* line = header + 1; line->Style != 0; ++line) {
        if (line->X < childX) {
            break;
        }
        if ((line->Id & IndexNumberMask) == group && line->X == childX) {
            childX = line[1].X;
        }
        if (line->Id == header->Id) {
            continue;
        }
        if (wasExpanded) {
            if (IsShown(*line)) {
                line->Style &= static_cast<BYTE>(~IndexShown);
                --view->ShownCount;
            }
        } else if (line->X == childX) {
            Show(view, line);
        }
    }
    if (view->ShownCount != shownBefore) {
        ComputeIndexMaxScroll(view);
    }
    return -static_cast<int>(group);
}

SavedRun* SaveShownRuns(IndexView* view) {
    if (!Usable(view)) {
        return nullptr;
    }
    int pairs = 0;
    WORD previous = 0;
    for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (IsShown(*line) && line->Id != previous) {
            ++pairs;
            previous = line->Id;
        }
    }
    if (pairs == 0) {
        return nullptr;
    }
    auto* saved = static_cast<SavedRun*>(AllocOrAbort((pairs + 1u) * sizeof(SavedRun)));
    SavedRun* next = saved;
    previous = 0;
    for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (IsShown(*line) && line->Id != previous) {
            *next++ = SavedRun{line->Id, static_cast<BYTE>(line->Style & IndexExpanded)};
            previous = line->Id;
        }
    }
    *next = SavedRun{0, 0};
    return saved;
}

// Marks are only added: the new layout has already given every line its stored style.
void RestoreShownRuns(IndexView* view, const SavedRun* saved) {
    if (!Usable(view) || !saved) {
        return;
    }
    IndexLine* cursor = view->Lines;
    for (const SavedRun* run = saved; run->Id != 0; ++run) {
        while (cursor->Style != 0 && cursor->Id != run->Id) {
            ++cursor;
        }
        if (cursor->Style == 0) {
            break;
        }
        for (;;) {
            Show(view, cursor);
            cursor->Style |= run->Expanded;
            if (cursor[1].Style == 0 || cursor[1].Id != run->Id) {
                break;
            }
            ++cursor;
        }
    }
    ComputeIndexMaxScroll(view);
}
