// The index list: the records of the index laid out into lines for the list's width, each line
// marked shown or hidden, groups expanded or collapsed, and the scroll arithmetic over the shown
// lines. The "Choose Section" dialog draws and drives it.
#pragma once

#include "archive/index_records.h"
#include "platform/system/types.h"
#include "state/font_choice.h"
#include "view/reader_view.h"

// One laid-out line. The lines of one record follow each other and share X, RowHeight, Id and
// Style: such a stretch is a run. A line whose Style is 0 ends the table.
struct IndexLine {
    WORD Offset;    // of the line's first character in the index text
    WORD Count;     // characters on the line
    WORD X;         // left edge of its text: the list's left plus the indentation
    WORD LineWidth; // measured width of its characters
    WORD RowHeight; // tmHeight of its font
    WORD Id;        // the IndexId of its record
    BYTE Style; // the record's style; IndexShown and IndexExpanded change while the list is open
};

struct IndexView {
    IndexLine* Lines; // room for LineCapacity lines and the terminator
    HDC Surface;      // not owned
    BYTE* Text;       // owned; none before a successful layout
    std::int32_t LinesDrawn;
    FontChoice Font;
    FontCacheEntry* FontCache; // newest first; keyed by the style's five low bits
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
    WORD ScrollPos;  // shown lines above the first one drawn
    WORD ShownCount; // lines with IndexShown
    WORD LineCount;
    WORD LineCapacity;
    WORD MaxScroll;
    WORD FocusRun;       // the run with the keyboard focus, counted among all runs from the first
    std::int32_t Indent; // IndexIndent at the surface's resolution, set by the layout
};

// Pixels per level, and the width of the marker column, at 96 dots per inch; the markers in it are
// IndexMarkerSize pixels square. Both grow with the surface's resolution.
constexpr int IndexIndent = 13;
constexpr int IndexMarkerSize = 9;

// Pixels at 96 dots per inch as many at the surface's resolution.
int IndexPixels(HDC surface, int pixels);

constexpr FontRequest IndexFontSetsColour = 0x100;

inline bool IsShown(const IndexLine& line) {
    return (line.Style & IndexShown) != 0;
}

// None without a surface. With a rectangle the list area is set from it; the table has room for
// `capacity` lines.
IndexView* CreateIndexView(HDC surface, const RECT* rect, const FontChoice& font, WORD capacity);
void DestroyIndexView(IndexView* view); // the text, the table, the fonts and the view

// Selects the font for the style's key (with IndexFontSetsColour also its colour) and gives the
// font it replaced. The reader's font size is taken as a cell height in pixels here.
HFONT SelectIndexFont(IndexView* view, FontRequest request);

void ComputeIndexMaxScroll(IndexView* view);
bool ScrollIndex(IndexView* view, int delta); // true when ScrollPos changed

// The first line a paint or a hit test starts from: the one after the ScrollPos-th shown line.
IndexLine* FirstVisibleLine(IndexView* view);
// The line after the run that `line` starts, or the terminator.
IndexLine* AfterRun(IndexLine* line);

// Expansion. A saved run is a shown run's Id and its IndexExpanded bit; a list of them ends with
// an Id of 0 and is released with FreeMemory.
struct SavedRun {
    WORD Id;
    BYTE Expanded;
};

void ShowRun(IndexView* view, IndexLine* line, int direction);
void RevealArticle(IndexView* view, WORD article);
int ToggleGroup(IndexView* view, IndexLine* header); // -(the header's group number)
SavedRun* SaveShownRuns(IndexView* view);
void RestoreShownRuns(IndexView* view, const SavedRun* saved);
