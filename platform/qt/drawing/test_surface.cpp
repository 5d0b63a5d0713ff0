// The deterministic surface: metrics computed from the font description alone, and a list of
// everything drawn instead of pixels.
#include "platform/drawing/test_surface.h"
#include "platform/drawing/test_records.h"
#include "platform/qt/drawing/surface_internal.h"

namespace {

constexpr int TestResolution = 96;
constexpr int PrinterResolution = 300;
// FaceMaker hands out the addresses of the two descent divisors as identities, so they must stay
// two separate objects.
constexpr int ScreenDescentDivisor = 4;
constexpr int PrinterDescentDivisor = 16;

// Every character has the same advance, so an extent is simply count times advance: five
// characters of 8 units measure 40.
struct TestFace : FontFace {
    TestFace(const LOGFONTW& font, int descentDivisor) : advance(TestFontAdvance(font)) {
        metrics = TestFontMetrics(font, descentDivisor);
        // The name ends at the first zero, or at the end of the array when it holds none.
        face.assign(font.lfFaceName, std::find(font.lfFaceName, std::end(font.lfFaceName), 0));
        // The table and FindAdvance must agree, or a character's width would depend on which of
        // them was consulted.
        for (int& a : latin1Advance) {
            a = advance;
        }
    }
    int FindAdvance(WCHAR) const override { return advance; }

    int advance;
};

// Each drawing call appends one record to the log, so the log's order is the order of the calls.
struct TestSurface : PlatformSurface {
    TestSurface(int w, int h) : width(w), height(h) {}

    int Resolution() const override { return resolution; }
    int Width() const override { return width; }
    int Height() const override { return height; }

    std::unique_ptr<FontFace> MakeFace(const LOGFONTW& description) const override {
        return std::make_unique<TestFace>(description, descentDivisor);
    }
    // The same font description gives different metrics for each divisor, so the two kinds of
    // surface must answer differently here. Any divisor but the screen's counts as the printer's.
    const void* FaceMaker() const override {
        return descentDivisor == ScreenDescentDivisor ? &ScreenDescentDivisor
                                                      : &PrinterDescentDivisor;
    }

    // The colours and mode are copied into the record as they stand now, so changing them later
    // doesn't alter what was logged. The background cell is not recorded.
    void DrawCharacters(const FontFace&, const LOGFONTW& description, const WCHAR* text, int count,
                        int x, int y, const RECT* clip, const RECT*) override {
        SurfaceDrawing drawing = TestTextDrawing(description, text, count, x, y, clip);
        drawing.textColour = textColour;
        drawing.backColour = backColour;
        drawing.backMode = backMode;
        log->push_back(drawing);
    }

    void FillArea(const RECT& rect, COLORREF colour) override {
        SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Fill, rect);
        drawing.fillColour = colour;
        log->push_back(drawing);
    }

    void OutlineArea(const RECT& rect, COLORREF penColour, COLORREF brushColour) override {
        SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Outline, rect);
        drawing.fillColour = brushColour;
        drawing.penColour = penColour;
        log->push_back(drawing);
    }

    void InvertDottedOutline(const RECT& rect) override {
        log->push_back(TestDrawing(SurfaceDrawing::Focus, rect));
    }

    void DrawBitmap(const RECT& destination, HGDIOBJ bitmap, const RECT& source,
                    DWORD operation) override {
        SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Bitmap, destination);
        drawing.bitmap = bitmap;
        drawing.source = source;
        drawing.operation = operation;
        log->push_back(drawing);
    }

    int width;
    int height;
    int resolution = TestResolution;
    int descentDivisor = ScreenDescentDivisor;
    std::vector<SurfaceDrawing> drawings;
    // Points at the surface's own list until it is redirected. A list given from outside belongs
    // to its owner and must outlive the surface.
    std::vector<SurfaceDrawing>* log = &drawings;
};

// Records the calls in order and refuses them out of order, as a spooler would.
struct TestDocument : SurfaceDocument {
    explicit TestDocument(std::vector<SurfaceDrawing>* target) : log(target) {}

    // Answers 1 after logging the mark, or 0 with nothing logged when the call comes out of order.
    int Mark(SurfaceDrawing::Kind kind, bool allowed) {
        if (!allowed) {
            return 0;
        }
        SurfaceDrawing mark;
        mark.kind = kind;
        log->push_back(mark);
        return 1;
    }
    int Start(const WCHAR* name) override {
        int result = Mark(SurfaceDrawing::DocumentStart, !started);
        if (result > 0) {
            // The name goes onto the record Mark has just appended, so nothing may be logged in
            // between. A null name is recorded as empty text.
            log->back().text = name ? name : u"";
            started = true;
        }
        return result;
    }
    int StartPage() override {
        int result = Mark(SurfaceDrawing::PageStart, started && !inPage);
        // A refused call leaves the flag as it was: a second StartPage within a page answers 0 and
        // the page stays open.
        inPage = inPage || result > 0;
        return result;
    }
    int EndPage() override {
        int result = Mark(SurfaceDrawing::PageEnd, inPage);
        inPage = inPage && result <= 0;
        return result;
    }
    // Accepted even with a page still open, which it closes without logging a PageEnd. Afterwards
    // Start is allowed again.
    int End() override {
        int result = Mark(SurfaceDrawing::DocumentEnd, started);
        started = started && result <= 0;
        inPage = inPage && result <= 0;
        return result;
    }

    std::vector<SurfaceDrawing>* log;
    bool started = false;
    bool inPage = false;
};

} // namespace

// The caller owns the surface and frees it with DeleteDC.
HDC CreateTestSurface(int width, int height) {
    return new TestSurface(width, height);
}

// At 300 units to the inch, 2400 by 3150 is a page of 8 by 10.5 inches. The surface and its
// document write to the same log, so page marks and drawings appear in the order they happened.
// The caller keeps ownership of the log, which must not be null.
HDC CreateTestPrinterSurface(std::vector<SurfaceDrawing>* log) {
    auto* printer = new TestSurface(2400, 3150);
    printer->resolution = PrinterResolution;
    printer->descentDivisor = PrinterDescentDivisor;
    printer->log = log;
    printer->document = std::make_unique<TestDocument>(log);
    return printer;
}

// The cast is unchecked, so the surface must come from one of the two functions above. The
// reference is to the live log, which grows with further drawing.
const std::vector<SurfaceDrawing>& TestSurfaceDrawings(HDC surface) {
    return *static_cast<TestSurface*>(surface)->log;
}

// Empties the log but leaves the document's progress alone: a document already started stays
// started. For a printer surface this clears the caller's own list.
void ClearTestSurfaceDrawings(HDC surface) {
    static_cast<TestSurface*>(surface)->log->clear();
}
