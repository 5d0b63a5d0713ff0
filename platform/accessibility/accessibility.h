// What a screen reader learns about a window whose client area the program draws itself. Only the
// program knows what it drew, so it registers, for such a window, its role and procedures that
// give the text, where each character or entry is on screen and what activating an entry does;
// the platform hands them to the system's accessibility support (Qt's, and so AT-SPI and Orca, on
// Linux) and tells listeners when the text changes, which it notices whenever the window is
// painted again.
#pragma once

#include "platform/system/types.h"

#include <string>
#include <vector>

enum class AccessibleRole {
    Document, // one text, read as a whole
    List,     // one entry a line; the caret line is the entry with the keyboard focus
};

// A stretch of a document's text that is a heading, read as a heading inside the document.
struct AccessibleHeading {
    int start;
    int end;
    int level; // 1 for the topmost
};

// A stretch of a document's text drawn in one font and colour.
struct AccessibleRun {
    int start;
    int end;
    std::u16string family;
    int points = 0;
    int weight = 400;
    COLORREF colour = 0;
    COLORREF background = 0xFFFFFF;
};

// One entry of a list.
struct AccessibleEntry {
    RECT extent{};           // in the client area; empty while the entry is not on screen
    bool expandable = false; // a group that opens and closes
    bool expanded = false;
};

struct AccessibleContent {
    std::u16string name; // what the part is called, for a document its title
    std::u16string text; // lines end with "\n"
    int caret = 0;       // a character offset for a document, a line for a list
    // A document's selection, from start to end (none while they are equal).
    int selectionStart = 0;
    int selectionEnd = 0;
    std::vector<AccessibleHeading> headings; // a document's, in order
    // A document's rows as drawn: the offset each begins at, in order; a row runs to the next
    // one's start, the last to the end of the text.
    std::vector<int> rows;
    std::vector<AccessibleRun> runs; // a document's, in order, covering the whole text
    // What lies over a document, drawn by the program on top of the text (a banner): its text, one
    // line each, and where it is in the client area; characters under it are not seen.
    std::u16string overlay;
    RECT overlayExtent{};
    std::vector<AccessibleEntry> entries; // a list's, one for each line of the text
};

struct AccessibleClientArea {
    AccessibleRole role = AccessibleRole::Document;
    void (*content)(HWND window, AccessibleContent* content) = nullptr;
    // A document's character at a text offset: its cell in the client area, false while it is
    // not on screen.
    bool (*characterExtent)(HWND window, int offset, RECT* extent) = nullptr;
    // A document's text offset of the character at a point of the client area, or -1.
    int (*offsetAtPoint)(HWND window, POINT point) = nullptr;
    // A list's entry activated, as Enter on it or a click does.
    void (*activate)(HWND window, int entry) = nullptr;
    // A document's requests: the caret to an offset, a selection from start to end (none when
    // they are equal), a stretch of text brought into view. Each moves the view as needed.
    void (*moveCaret)(HWND window, int offset) = nullptr;
    void (*select)(HWND window, int start, int end) = nullptr;
    void (*scrollTo)(HWND window, int start, int end) = nullptr;
};

// From now on the window's client area is of that role and reads as the procedures say.
void ExposeClientArea(HWND window, const AccessibleClientArea& area);

// The window's content may have changed without a paint (a request answered without moving the
// view): listeners are told what changed.
void TellAccessibleChanges(HWND window);

// A window whose title does not say what it is (a dialog titled with the program's name) is
// described to screen readers by this text.
void DescribeWindow(HWND window, const WCHAR* description);

// A control the program draws itself that acts as a link: read by its text, activated as a click.
void ExposeControlAsLink(HWND control);
