// Drawing a view's rows on its surface, the search highlight, and the text and fill helpers that
// other dialogs share.
#pragma once

#include "view/reader_view.h"

using PaintFlags = DWORD;
constexpr PaintFlags PaintArticle = 0x001; // draw the view's rows
constexpr PaintFlags PaintErase = 0x100;   // erase first
constexpr PaintFlags PaintOnly = 0xFF;     // the window's paint message: draw without erasing
constexpr PaintFlags PaintAfresh = 0x1FF;  // a new article or search result: erase and draw

constexpr COLORREF HighlightText = DayColours.HighlightText;
constexpr COLORREF HighlightBack = DayColours.HighlightBack;

// Draws the rows that fit whole from ScrollPos (or PaintFrom), erasing the view rectangle first
// when erase is non-zero. 0, or -1 without a view, text or table.
int PaintView(ReaderView* view, int erase);

// Draws only the rows that lie wholly inside [top, bottom) of the view, erasing that band first,
// and leaves the rest of the view as it is; RowsDrawn and PaintStop are as for PaintView. The y
// just below the last row that fits the view, or -1 without a view, text or table.
int PaintViewBand(ReaderView* view, int top, int bottom);

// Redraws the highlighted characters of the visible rows in the view's highlight colours (blue on
// yellow by day). 0, or -1.
int PaintHighlight(ReaderView* view);

// Redraws the selected characters of the visible rows in the view's selection colours. 0, or -1.
int PaintSelection(ReaderView* view);

// Redraws the characters of the sentence being read aloud in the view's spoken colours. 0, or -1.
int PaintSpoken(ReaderView* view);

// Draws count characters at x, y in a rectangle as wide as their measured extent and as high as
// the row. Gives what DrawTextW gives.
int DrawLineText(HDC surface, const BYTE* text, int count, int x, int y, int width, int height);

// DrawLineText in the given colours, putting the surface's colours back afterwards.
int DrawColoredText(HDC surface, const BYTE* text, int count, int x, int y, int width, int height,
                    COLORREF textColour, COLORREF backColour);

void FillViewRect(HDC surface, int left, int top, int width, int height, COLORREF colour);
