#include "shell/key_map.h"
#include "platform/windows/virtual_keys.h"
#include "shell/full_screen.h"
#include "shell/navigation.h"
#include "shell/passage_selection.h"
#include "shell/read_aloud.h"
#include "shell/search.h"
#include "state/app_settings.h"
#include "view/main_view.h"

namespace {

// A key either scrolls the view by the rows its function gives, or steps to another article.
struct Key {
    WORD key;
    // Each row sets exactly one of the two pointers, and HandleViewKey calls this one whenever
    // step is null.
    int (*rows)(const ReaderView& view);
    void (*step)(HWND window);
};

int Page(const ReaderView& view) {
    return PageAmount(view, (AppSettings.Flags & KeyPageModeMask) >> KeyPageModeShift);
}

int PageBack(const ReaderView& view) {
    return -Page(view);
}

// Space pages forward as Page Down does, Shift+Space back as Page Up does.
int SpacePage(const ReaderView& view) {
    // GetKeyState gives a negative value while the key is held down.
    return GetKeyState(VK_SHIFT) < 0 ? PageBack(view) : Page(view);
}

int ToEnd(const ReaderView& view) {
    // The whole range, not the distance left: at position 30 of 100 this asks for 100, although 70
    // remain.
    return view.MaxScroll;
}

int ToTop(const ReaderView& view) {
    return -view.ScrollPos;
}

int LineBack(const ReaderView&) {
    return -1;
}

int LineForward(const ReaderView&) {
    return 1;
}

// While reading aloud, Escape stops it and Space pauses and resumes it; otherwise they do what
// they always do.
void StopReadingOrLeaveFullScreen(HWND window) {
    if (!StopReading(window)) {
        LeaveFullScreen(window);
    }
}

void SearchAgain(HWND window) {
    if (AppSettings.SearchString[0] != 0) {
        RunSearch(window);
    }
}

constexpr Key Keys[] = {
    {VK_RETURN, nullptr, SearchAgain},
    {VK_PRIOR, PageBack, nullptr},
    {VK_NEXT, Page, nullptr},
    {VK_END, ToEnd, nullptr},
    {VK_HOME, ToTop, nullptr},
    {VK_LEFT, nullptr, PreviousArticle},
    {VK_UP, LineBack, nullptr},
    {VK_RIGHT, nullptr, NextArticle},
    {VK_DOWN, LineForward, nullptr},
    {VK_SPACE, SpacePage, nullptr},
    {VK_ESCAPE, nullptr, StopReadingOrLeaveFullScreen},
};

} // namespace

LRESULT HandleViewKey(HWND window, WPARAM key) {
    if (key == VK_SPACE && PauseOrResumeReading(window)) {
        return 0;
    }
    if ((key == VK_DOWN || key == VK_UP) && GetKeyState(VK_SHIFT) < 0) {
        SelectRowsFromKeyboard(window, key == VK_DOWN ? 1 : -1);
        return 0;
    }
    for (const Key& entry : Keys) {
        if (entry.key == key) {
            if (entry.step) {
                entry.step(window);
            } else if (AppSettings.View) {
                ClearSelection(window);
                ScrollMainView(window, entry.rows(*AppSettings.View));
            }
            return 0;
        }
    }
    return 1;
}
