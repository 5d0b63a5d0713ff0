// Tests: a surface with fixed font metrics that records what is drawn on it, so that measuring,
// layout and painting give the same exact numbers on every machine.
//
// Its metrics, for a font whose character height is c device units (-lfHeight when negative,
// lfHeight * 4 / 5 when positive, 16 for the default height 0; divisions truncate):
//   tmAscent = c, tmDescent = c / 4, tmHeight = c + c / 4, tmInternalLeading = c / 4,
//   tmExternalLeading = 0, tmMaxCharWidth = c, and every character, the space included, advances
//   by c / 2, one more in a bold font (lfWeight >= 600); tmAveCharWidth is that advance.
// The face name is recorded but changes nothing. The resolution is 96 units per inch, so that a
// 12-point font is c = 16 (row height 20, advance 8) and a 10-point one c = 13 (row height 16).
#pragma once

#include "platform/drawing/surface.h"

#include <string>
#include <vector>

struct SurfaceDrawing {
    // The last four are a test printer's document and page calls; a document's start carries
    // the document's name as its text.
    enum Kind {
        Text,
        Fill,
        Outline,
        Focus,
        Bitmap,
        DocumentStart,
        PageStart,
        PageEnd,
        DocumentEnd
    };
    Kind kind = Text;
    RECT rect{};      // the rectangle passed (text) or painted (fill, outline, focus, bitmap)
    int x = 0, y = 0; // text: where its first character's cell starts
    std::u16string text;
    LONG fontHeight = 0; // text: the lfHeight and lfWeight of the font it was drawn in
    LONG fontWeight = 0;
    COLORREF textColour = 0;
    COLORREF backColour = 0; // text: its background (only with backMode OPAQUE)
    int backMode = 0;
    COLORREF fillColour = 0;  // fill: the brush; outline: the inside
    COLORREF penColour = 0;   // outline
    HBITMAP bitmap = nullptr; // bitmap: the one copied
    RECT source{};            // bitmap: the part of it copied
    DWORD operation = 0;      // bitmap: the raster operation
};

HDC CreateTestSurface(int width, int height); // release with DeleteDC

// A test printer: 300 dots per inch, a printable area of 2400 x 3150 dots, the metrics above
// except that the descent (and the internal leading) is c / 16, so that an 8-point font
// (c = 33) is 35 dots high. It takes the document and page calls, and records them and every
// drawing into `log`, which must outlive it.
HDC CreateTestPrinterSurface(std::vector<SurfaceDrawing>* log);
const std::vector<SurfaceDrawing>& TestSurfaceDrawings(HDC surface);
void ClearTestSurfaceDrawings(HDC surface);
