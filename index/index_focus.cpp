/*
 * Turns the stored run number into a line of the table and back, and moves the focus between runs.
 * FocusedLine counts run starts until it reaches FocusRun; stepping, header and letter searches
 * set out from the line it gives, and FocusLine counts again to store where they end. Just that
 * number is kept between calls, because a new layout may replace the table and leave old line
 * pointers dangling. Moving the focus neither scrolls nor paints: ScrollFocusIntoView is a
 * separate step for after the move.
 */
#include "index/index_focus.h"

#include <cctype>
#include <cstdlib>

namespace {

// An empty table holds just the terminator, so past this check Lines[0] is a real line.
bool Usable(const IndexView* view) {
    return view && view->Text && view->Lines && view->Lines[0].Style != 0;
}

// The first line is tested before line[-1] is read, as nothing precedes it.
bool StartsRun(const IndexView* view, const IndexLine* line) {
    return line == view->Lines || line[-1].Id != line->Id;
}

IndexLine* RunStart(IndexView* view, IndexLine* line) {
    while (!StartsRun(view, line)) {
        --line;
    }
    return line;
}

// The shown run after (step +1) or before (step -1) the one starting at `from`, or none.
IndexLine* NextShownRun(IndexView* view, IndexLine* from, int step) {
    if (step > 0) {
        for (IndexLine* line = AfterRun(from); line->Style != 0; ++line) {
            if (IsShown(*line)) {
                return RunStart(view, line);
            }
        }
        return nullptr;
    }
    // `from` starts its run, so the line above belongs to another one; it is that run's last line,
    // hence RunStart.
    for (IndexLine* line = from; line != view->Lines;) {
        --line;
        if (IsShown(*line)) {
            return RunStart(view, line);
        }
    }
    return nullptr;
}

bool IsEntry(const IndexLine& line) {
    return (line.Id & IndexArticleEntry) != 0;
}

// Whether the focused run's last line is among those a paint from ScrollPos draws whole.
bool FocusFitsOnScreen(IndexView* view, const IndexLine* last) {
    // With Height 50 and rows of 20, two lines fit and the third ends the loop with 10 left.
    int room = view->Height;
    for (const IndexLine* line = FirstVisibleLine(view);
         line->Style != 0 && line->RowHeight <= room; ++line) {
        if (IsShown(*line)) {
            room -= line->RowHeight;
            if (line == last) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

IndexLine* FocusedLine(IndexView* view) {
    if (!Usable(view)) {
        return nullptr;
    }
    int run = -1;
    IndexLine* start = view->Lines;
    for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (StartsRun(view, line)) {
            start = line;
            // A FocusRun beyond the last run never matches, which leaves `start` at the last run.
            if (++run == view->FocusRun) {
                break;
            }
        }
    }
    return start;
}

void FocusLine(IndexView* view, const IndexLine* target) {
    if (!Usable(view) || !target) {
        return;
    }
    int run = -1;
    // For Ids 5, 5, 7 and the third line as target, starts are met at the first and third lines,
    // giving run 1.
    for (const IndexLine* line = view->Lines; line->Style != 0 && line <= target; ++line) {
        if (StartsRun(view, line)) {
            ++run;
        }
    }
    view->FocusRun = static_cast<WORD>(run < 0 ? 0 : run);
}

void FocusArticle(IndexView* view, WORD article) {
    if (!Usable(view) || article == 0) {
        return;
    }
    for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (IsShown(*line) && IsEntry(*line) && (line->Id & IndexNumberMask) == article) {
            FocusLine(view, line);
            return;
        }
    }
}

bool MoveFocus(IndexView* view, int runs) {
    IndexLine* focus = FocusedLine(view);
    if (!focus) {
        return false;
    }
    IndexLine* target = focus;
    for (int left = std::abs(runs); left > 0; --left) {
        IndexLine* next = NextShownRun(view, target, runs < 0 ? -1 : 1);
        if (!next) {
            // Asking for three runs with one left still moves by that one.
            break;
        }
        target = next;
    }
    FocusLine(view, target);
    return target != focus;
}

bool FocusEnclosingHeader(IndexView* view) {
    IndexLine* focus = FocusedLine(view);
    if (!focus) {
        return false;
    }
    for (IndexLine* line = focus; line != view->Lines;) {
        --line;
        // A header with the same X is a neighbour, not the enclosing group.
        if (line->X < focus->X && (line->Id & IndexGroupHeader) && IsShown(*line)) {
            FocusLine(view, line);
            return true;
        }
    }
    return false;
}

bool FocusEntryStartingWith(IndexView* view, WORD letter) {
    IndexLine* focus = FocusedLine(view);
    if (!focus) {
        return false;
    }
    IndexLine* line = AfterRun(focus);
    // Each pass looks at one line, the wrap included, so LineCount + 1 passes go right round and
    // come to the focused run last; a match there gives false.
    for (int passed = 0; passed <= view->LineCount; ++passed, ++line) {
        if (line->Style == 0) {
            line = view->Lines;
        }
        const BYTE first = line->Count > 0 ? view->Text[line->Offset] : 0;
        if (IsShown(*line) && IsEntry(*line) && StartsRun(view, line) &&
            std::toupper(first) == letter) {
            FocusLine(view, line);
            return line != focus;
        }
    }
    return false;
}

bool ScrollFocusIntoView(IndexView* view) {
    IndexLine* focus = FocusedLine(view);
    if (!focus || !IsShown(*focus)) {
        return false;
    }
    int above = 0; // shown lines before the focused run
    for (const IndexLine* line = view->Lines; line != focus; ++line) {
        above += IsShown(*line) ? 1 : 0;
    }
    const WORD before = view->ScrollPos;
    if (above < view->ScrollPos) {
        view->ScrollPos = static_cast<WORD>(above);
    }
    const IndexLine* last = AfterRun(focus) - 1;
    // Going one line at a time stops at the first position that draws the run's last line whole.
    while (view->ScrollPos < view->MaxScroll && !FocusFitsOnScreen(view, last)) {
        ++view->ScrollPos;
    }
    return view->ScrollPos != before;
}
