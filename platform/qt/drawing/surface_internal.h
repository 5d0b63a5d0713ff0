// Inside the platform layer only: what every surface shares (its selected objects, colours and
// mode, the font objects and their measuring), and what each kind of surface supplies itself.
#pragma once

#include "platform/drawing/surface.h"

#include <QImage>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

// A font made ready for one kind of surface at one resolution. Measuring adds up whole-unit
// advances, one per character, and drawing places each character at exactly that sum, so what is
// measured is what is drawn. A Latin-1 character's advance is kept at hand once it was first
// asked for, as nearly all text is Latin-1 and a text uses few of the 256.
struct FontFace {
    FontFace() { std::fill(std::begin(latin1Advance), std::end(latin1Advance), Unknown); }
    virtual ~FontFace() = default;
    virtual int FindAdvance(WCHAR c) const = 0;

    int Advance(WCHAR c) const {
        if (c >= 256) {
            return FindAdvance(c);
        }
        if (latin1Advance[c] == Unknown) {
            latin1Advance[c] = FindAdvance(c);
        }
        return latin1Advance[c];
    }

    static constexpr int Unknown = -1;
    TEXTMETRICW metrics{};
    std::u16string face; // the family the platform resolved the description to
    mutable int latin1Advance[256];
};

enum class ObjectKind { Font, Brush, Pen, Bitmap };

// What a printer's surface adds: the document and its pages. Results as StartDocW and the page
// calls give them.
struct SurfaceDocument {
    virtual ~SurfaceDocument() = default;
    virtual int Start(const WCHAR* name) = 0;
    virtual int StartPage() = 0;
    virtual int EndPage() = 0;
    virtual int End() = 0;
    std::u16string title; // SetDocumentTitle's, for a document written to a file
};

struct PlatformObject {
    ObjectKind kind;
    bool stock = false;
    int selections = 0;          // how many surfaces have it selected
    bool releasePending = false; // deleted while selected: released when the last one lets go
    COLORREF colour = 0;         // brush and pen
    LOGFONTW font{};
    std::unique_ptr<FontFace> face; // made by the surface that first measures with the font
    const void* faceMaker = nullptr;
    int faceResolution = 0;
    QImage picture; // bitmap
};

struct PlatformSurface {
    PlatformSurface();
    virtual ~PlatformSurface(); // lets go of the selected objects

    // Device capabilities: resolution and size in device units.
    virtual int Resolution() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // The face of a font for this kind of surface; the same maker and resolution share faces.
    virtual std::unique_ptr<FontFace> MakeFace(const LOGFONTW& font) const = 0;
    virtual const void* FaceMaker() const = 0;

    // Drawing, with positions already worked out: the characters start at x with their cell's top
    // at y, each at the sum of the advances before it, in the text colour, over the background
    // colour in the given area (already clipped) when there is one.
    virtual void DrawCharacters(const FontFace& face, const LOGFONTW& font, const WCHAR* text,
                                int count, int x, int y, const RECT* clip,
                                const RECT* background) = 0;
    virtual void FillArea(const RECT& rect, COLORREF colour) = 0;
    virtual void OutlineArea(const RECT& rect, COLORREF penColour, COLORREF brushColour) = 0;
    virtual void InvertDottedOutline(const RECT& rect) = 0;
    // The source part of the bitmap's picture, stretched over the destination.
    virtual void DrawBitmap(const RECT& destination, HGDIOBJ bitmap, const RECT& source,
                            DWORD operation) = 0;

    HGDIOBJ selectedFont;
    HGDIOBJ selectedBrush;
    HGDIOBJ selectedPen;
    HGDIOBJ selectedBitmap; // what a memory surface draws into
    COLORREF textColour = 0;
    COLORREF backColour = 0xFFFFFF;
    int backMode = OPAQUE;
    HWND window = nullptr; // for a window's surface
    // For a printer's surface; released after the surface, so it may own what the surface draws
    // through.
    std::unique_ptr<SurfaceDocument> document;
};

// A new bitmap object holding the picture; counted until it is released.
HBITMAP MakeBitmapObject(const QImage& picture);

// The face of the surface's selected font, made on first use.
const FontFace& SelectedFace(PlatformSurface& surface);
