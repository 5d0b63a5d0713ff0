// The deterministic surface: metrics computed from the font description alone, and a list of
// everything drawn instead of pixels.
#include "platform/test_surface.h"
#include "platform/surface_internal.h"

namespace {

constexpr int TestResolution = 96;

// A face whose advances and metrics are fixed at construction, so measuring with it needs no
// installed font.
struct TestFace : FontFace {
    explicit TestFace(const LOGFONTW& font) {
        // The height c that everything below derives from. For lfHeight -13 in bold, c is 13, the
        // advance 13 / 2 + 1 = 7 and the row 13 + 3 = 16.
        LONG c = font.lfHeight < 0   ? -font.lfHeight
                 : font.lfHeight > 0 ? font.lfHeight * 4 / 5
                                     : 16;
        advance = static_cast<int>(c / 2 + (font.lfWeight >= 600 ? 1 : 0));
        metrics.tmAscent = c;
        metrics.tmDescent = c / 4;
        metrics.tmHeight = c + c / 4;
        metrics.tmInternalLeading = c / 4;
        metrics.tmExternalLeading = 0;
        metrics.tmAveCharWidth = advance;
        metrics.tmMaxCharWidth = c;
        metrics.tmWeight = font.lfWeight != 0 ? font.lfWeight : FW_NORMAL;
        // The table must agree with WideAdvance, or the same text would measure differently
        // depending on which characters it holds.
        for (int& a : latin1Advance) {
            a = advance;
        }
    }
    int WideAdvance(WCHAR) const override { return advance; }

    int advance;
};

SurfaceDrawing Record(SurfaceDrawing::Kind kind, const RECT& rect) {
    SurfaceDrawing drawing;
    drawing.kind = kind;
    drawing.rect = rect;
    return drawing;
}

// Keeps its records in the order of the drawing calls until they are cleared or the surface is
// deleted. The size is only reported: drawings outside it are recorded unchanged.
struct TestSurface : PlatformSurface {
    TestSurface(int w, int h) : width(w), height(h) {}

    int Resolution() const override { return TestResolution; }
    int Width() const override { return width; }
    int Height() const override { return height; }

    std::unique_ptr<FontFace> MakeFace(const LOGFONTW& description) const override {
        return std::make_unique<TestFace>(description);
    }
    // The same address for every TestSurface, whatever its size, which fits because their faces
    // depend on the font description alone.
    const void* FaceMaker() const override { return &TestResolution; }

    // The face and the last rectangle leave no trace in the record. count must not be negative
    // here, since it is cast to an unsigned length.
    void DrawCharacters(const FontFace&, const LOGFONTW& description, const WCHAR* text, int count,
                        int x, int y, const RECT* clip, const RECT*) override {
        SurfaceDrawing drawing = Record(SurfaceDrawing::Text, clip ? *clip : RECT{});
        drawing.x = x;
        drawing.y = y;
        drawing.text.assign(text, static_cast<std::size_t>(count));
        drawing.fontHeight = description.lfHeight;
        drawing.fontWeight = description.lfWeight;
        // Colours and mode are copied as they stand now, so changing them later leaves earlier
        // records as they were.
        drawing.textColour = textColour;
        drawing.backColour = backColour;
        drawing.backMode = backMode;
        drawings.push_back(drawing);
    }

    void FillArea(const RECT& rect, COLORREF colour) override {
        SurfaceDrawing drawing = Record(SurfaceDrawing::Fill, rect);
        drawing.fillColour = colour;
        drawings.push_back(drawing);
    }

    void OutlineArea(const RECT& rect, COLORREF penColour, COLORREF brushColour) override {
        SurfaceDrawing drawing = Record(SurfaceDrawing::Outline, rect);
        drawing.fillColour = brushColour;
        drawing.penColour = penColour;
        drawings.push_back(drawing);
    }

    // Only the handle is kept, not the pixels, so the record does not keep the bitmap alive. The
    // raster operation stays at its default 0.
    void DrawBitmap(const RECT& destination, HGDIOBJ bitmap, const RECT& source) override {
        SurfaceDrawing drawing = Record(SurfaceDrawing::Bitmap, destination);
        drawing.bitmap = bitmap;
        drawing.source = source;
        drawings.push_back(drawing);
    }

    int width;
    int height;
    std::vector<SurfaceDrawing> drawings;
};

} // namespace

HDC CreateTestSurface(int width, int height) {
    return new TestSurface(width, height);
}

// The cast is unchecked, so the surface must come from CreateTestSurface. The reference is to the
// live list: it grows with later drawings and ends with the surface.
const std::vector<SurfaceDrawing>& TestSurfaceDrawings(HDC surface) {
    return static_cast<TestSurface*>(surface)->drawings;
}

void ClearTestSurfaceDrawings(HDC surface) {
    static_cast<TestSurface*>(surface)->drawings.clear();
}
