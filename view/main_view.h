// The main window's view: placed under the toolbar inside the gutter, laid out again on every
// resize, and scrolled by rows, pages, the wheel, the scroll bar and clicks.
#pragma once

#include "platform/system/types.h"
#include "view/reader_view.h"

// Results of ScrollBy besides PaintView's own.
constexpr int ScrollNoView = -1;
constexpr int ScrollUnchanged = 1; // nothing moved, or a forward move at the end was refused
constexpr int ScrollMovedOnly = 3; // the position changed and nothing was drawn

enum class ScrollRepaint {
    Never,
    WhenMoved, // the view is drawn when the position changed
};

// With clamp, a forward move from MaxScroll or beyond is refused; a move past TotalRows stops at
// MaxScroll. With a repaint, what PaintView gives when it draws.
int ScrollBy(ReaderView* view, int rows, ScrollRepaint repaint, bool clamp);

// ScrollBy with a repaint when the position changed, on the window the view is drawn on: a scroll
// by one row moves the picture on the window and draws only the row it brings into view.
void ScrollViewOnWindow(HWND window, ReaderView* view, int rows);

// A scroll request of the keys, the wheel or the scroll bar: the main view moves by rows (positive
// toward the end) and the scroll bar is set again.
void ScrollMainView(HWND window, int rows);

// The rows a page turn moves for a page-mode field of the flags word: half of the rows drawn for
// the half-page modes, else the rows drawn less one.
int PageAmount(const ReaderView& view, DWORD pageMode);

// Whether the point lies in the view rectangle grown by the gutter on every side.
bool HitView(const ReaderView* view, int x, int y);

// Turns a page back or forward by which half of the view the click is in, drawing the view when
// it moved: false when the click is not one that turns pages.
bool ClickPage(HWND window, ReaderView* view, int x, int y);

// Makes the main view for the window and shows the current article at the saved position; false
// without a view, or without the article (which the reader is told of).
bool CreateMainView(HWND window);

// The window's new client size: the toolbar spans it, the view takes the rest inside the gutter.
void OnViewSize(HWND window, int width, int height);
