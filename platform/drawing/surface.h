// The drawing surface (device context): fonts, metrics, measuring and drawing text, rectangles and
// colours. Positions and sizes are device units of the surface: a window's units on screen (also
// on a scaled screen, where the picture is only made sharper), dots on paper.
#pragma once

#include "platform/system/types.h"

// A font description. Only face, height and weight are set by the reader's views; the other fields
// are honoured where noted and otherwise carried along.
struct LOGFONTW {
    LONG lfHeight; // negative: character height; positive: cell height; 0: 12 points
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;    // 400 regular, 700 bold; 0 is regular
    BYTE lfItalic;    // honoured
    BYTE lfUnderline; // honoured
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[32]; // 0-terminated; empty is the default face
};

struct TEXTMETRICW {
    LONG tmHeight; // the height of a row of text: ascent plus descent
    LONG tmAscent;
    LONG tmDescent;
    LONG tmInternalLeading;
    LONG tmExternalLeading;
    LONG tmAveCharWidth;
    LONG tmMaxCharWidth;
    LONG tmWeight;
};

constexpr LONG FW_NORMAL = 400;
constexpr LONG FW_BOLD = 700;

// GetDeviceCaps
constexpr int HORZRES = 8;     // width of the surface in device units
constexpr int VERTRES = 10;    // height of the surface in device units
constexpr int LOGPIXELSX = 88; // device units per inch
constexpr int LOGPIXELSY = 90;

// DrawTextW. Text is always drawn as a single line; a line feed is drawn like any character.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;

// SetBkMode
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// GetStockObject
constexpr int WHITE_BRUSH = 0;
constexpr int BLACK_BRUSH = 4;

// CreatePen
constexpr int PS_SOLID = 0;

HFONT CreateFontIndirectW(const LOGFONTW* font); // none without a description
HBRUSH CreateSolidBrush(COLORREF colour);
HPEN CreatePen(int style, int width, COLORREF colour); // PS_SOLID; width 0 or 1 is one unit
HGDIOBJ GetStockObject(int index);                     // none for an index not listed above

// Releases an object the caller made. Stock objects are not released. An object still selected
// into a surface is released when it is put out of that surface, or with the surface.
BOOL DeleteObject(HGDIOBJ object);

// Selects a font, brush or pen and returns the one of that kind it replaced; none (and nothing
// changes) for no surface or no object.
HGDIOBJ SelectObject(HDC surface, HGDIOBJ object);

int GetDeviceCaps(HDC surface, int index);
int MulDiv(int number, int numerator, int denominator); // rounded to the nearest; -1 for 0

BOOL GetTextMetricsW(HDC surface, TEXTMETRICW* metrics);

// The face name of the selected font, as the platform resolved it: at most count units with the
// 0 that ends them go into face. The number of units written, 0 when none could be.
int GetTextFaceW(HDC surface, int count, WCHAR* face);

// fit (when asked for) = the number of leading characters whose total extent is not above
// maxExtent; size (when asked for) = the extent of all count characters. Per-character extents
// are not offered: widths is always none.
BOOL GetTextExtentExPointW(HDC surface, const WCHAR* text, int count, int maxExtent, int* fit,
                           int* widths, SIZE* size);
BOOL GetTextExtentPoint32W(HDC surface, const WCHAR* text, int count, SIZE* size);

// Draws count characters (-1: up to a 0 unit) in the rectangle, clipped to it unless DT_NOCLIP,
// with the selected font in the text colour, on the background colour when the mode is opaque.
// The text ends exactly where its measured extent says. Returns the height of the text, counted
// from the rectangle's top with DT_VCENTER; 0 when nothing could be drawn.
int DrawTextW(HDC surface, const WCHAR* text, int count, RECT* rect, UINT format);

COLORREF SetTextColor(HDC surface, COLORREF colour); // the previous colour
COLORREF GetTextColor(HDC surface);
COLORREF SetBkColor(HDC surface, COLORREF colour);
int SetBkMode(HDC surface, int mode); // the previous mode; a new surface is OPAQUE on white

int FillRect(HDC surface, const RECT* rect, HBRUSH brush);
// Outlines left..right-1, top..bottom-1 with the selected pen and fills the inside with the
// selected brush. A new surface has a black one-unit pen and the white stock brush.
BOOL Rectangle(HDC surface, int left, int top, int right, int bottom);
// The keyboard focus drawn around the rectangle: a dotted outline that inverts what is under it,
// so that drawing it a second time takes it away again.
BOOL DrawFocusRect(HDC surface, const RECT* rect);

// Window surfaces. A window's surface draws into the picture behind the window at any time; the
// picture reaches the screen at the next frame.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;  // always FALSE: a window painted afresh got WM_ERASEBKGND first
    RECT rcPaint; // the whole client area
};
HDC GetDC(HWND window); // none for no window
int ReleaseDC(HWND window, HDC surface);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);

BOOL DeleteDC(HDC surface); // for surfaces not obtained from a window

// Tests: how many fonts, brushes and pens made by the calls above are not yet released.
int LiveFontCount();
int LiveBrushCount();
int LivePenCount();

// ExtTextOutW: text drawn with its cell's top left at x, y.
constexpr UINT ETO_OPAQUE = 0x0002;  // the rectangle is filled with the background colour first
constexpr UINT ETO_CLIPPED = 0x0004; // the text is clipped to the rectangle
// Per-character advances are not offered: widths must be none.
BOOL ExtTextOutW(HDC surface, int x, int y, UINT options, const RECT* rect, const WCHAR* text,
                 UINT count, const INT* widths);

// Copies a font's description (a LOGFONTW, when size allows it) and gives the bytes copied; 0 for
// anything else.
int GetObjectW(HGDIOBJ object, int size, void* buffer);
