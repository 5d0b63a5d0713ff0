// One laid-out article on one drawing surface: the row table, the fonts of each style, the view
// rectangle and the scroll position. The main window has one view; each print job makes another.
#pragma once

#include "archive/markup.h"
#include "platform/system/types.h"
#include "state/colour_scheme.h"
#include "state/font_choice.h"

// One row of the laid-out article. An entry whose Style is 0 ends the table.
struct LineEntry {
    WORD Offset; // of the row's first character (a labelled row: the label's; a rule: its text)
    WORD Count;  // characters drawn from Offset, or after the label and its spaces; 0 for a rule
    WORD X;      // left edge of the row's text or rule on the surface
    WORD LabelWidth; // width of the hanging area, on a labelled paragraph's first row only
    WORD LineWidth;  // measured width of the row's text, or the rule's length
    WORD RowHeight;  // tmHeight of the font current when the row was made
    BYTE Style;      // the record's style; bit 7 only on a paragraph's last row: a gap row follows
};

// A font key: the five low bits of a style, plus the bits below.
using FontRequest = WORD;
constexpr FontRequest FontRequestSetsColour = 0x100; // also set the style's text colour
constexpr FontRequest FontRequestPrintFont = 0x1000; // the 8-point print header and footer font
constexpr FontRequest FontRequestKeyMask = 0x101F;   // the bits that tell fonts apart

struct FontCacheEntry {
    FontCacheEntry* Next;
    HFONT Font; // none when it could not be made
    FontRequest Key;
};

struct ReaderView {
    LineEntry* Lines; // always one entry longer than LineCapacity, for the terminator
    HDC Surface;
    ArticleText* Text; // owned
    std::int32_t RowsDrawn;
    FontChoice Font;
    FontCacheEntry* FontCache; // newest first
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Width;
    std::int32_t Height;
    WORD ScrollPos; // rows count gap rows too
    WORD TotalRows;
    WORD LineCount;
    WORD LineCapacity;
    WORD MaxScroll;
    WORD HighlightStart; // text offsets of the search match; both 0 for none
    WORD HighlightEnd;
    WORD SelectionStart; // text offsets of the passage selected with the mouse; equal for none
    WORD SelectionEnd;
    WORD SpokenStart; // text offsets of the sentence being read aloud; equal for none
    WORD SpokenEnd;
    LineEntry* PaintFrom;        // when set, painting starts here at the top (printing)
    LineEntry* PaintStop;        // the first entry the last paint did not draw
    const ColourScheme* Colours; // none for the day's, which a print job's view always has
    bool BannerShown;            // the location banner is drawn over the rows, at BannerExtent
    RECT BannerExtent;
};

inline const ColourScheme& ViewColours(const ReaderView& view) {
    return view.Colours ? *view.Colours : DayColours;
}

// Results of LayoutArticle besides 0 (done) and -1 (no view).
constexpr int LayoutNoText = 2;
constexpr int LayoutRefused = 0xFFFC;
constexpr int LayoutOutOfMemory = 0xFFFE;
constexpr int ResizeNotPositive = -5;

constexpr WORD LineTableStep = 128;

// None without a surface or memory for the record. With a rectangle, sets the view rectangle from
// it; with a capacity, makes a table of that many entries (when that fails, the layout makes one).
ReaderView* CreateReaderView(HDC surface, const RECT* rect, const FontChoice& font, WORD capacity);

// Breaks the text into rows for the view's width and fonts. On success the view owns the text;
// with releaseOld the view's previous text is released first.
int LayoutArticle(ReaderView* view, ArticleText* text, bool releaseOld);

int ResizeReaderView(ReaderView* view, int width, int height);

// Takes a new font choice, remakes every cached font, lays the text out again and repaints.
// Gives the paint's result, 1 when the layout failed, -1 without a view.
int SetViewFont(ReaderView* view, const FontChoice& font);

// As SetViewFont, but keeps the text that began the view's top row at the top, and draws nothing.
// Gives what the layout gave, or -1 without a view.
int ZoomReaderView(ReaderView* view, const FontChoice& font);

// Selects the font for the request on the view's surface (with FontRequestSetsColour also its
// colour) and gives the font it replaced; none without a view.
HFONT SelectStyleFont(ReaderView* view, FontRequest request);

// The first row of the last screenful; -1 when there are no rows.
int ComputeMaxScroll(ReaderView* view);

// Scrolls to the row holding the text offset: 1, or 0 when no row holds it.
int ScrollToTextOffset(ReaderView* view, WORD offset);

// Whether every row holding text offsets from start up to end is drawn whole at the view's
// scroll position.
bool TextWhollyShown(ReaderView* view, WORD start, WORD end);

// On return, count = how many of the first count characters fit in width, and width = their
// extent.
void MeasureFit(HDC surface, const BYTE* text, int* width, int* count);

// Releases the text, the table, the fonts and, with releaseRecord, the record itself.
void DestroyReaderView(ReaderView* view, bool releaseRecord);
