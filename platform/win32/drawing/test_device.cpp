// The deterministic surfaces: metrics worked out from the font's description alone, and a list
// of what was drawn instead of pixels.
#include "platform/win32/drawing/test_device.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/test_records.h"
#include "platform/win32/windows_api.h"

namespace {

constexpr int ScreenResolution = 96;
constexpr int PrinterResolution = 300;
constexpr int ScreenDescentDivisor = 4;
constexpr int PrinterDescentDivisor = 16;

// Holds the live test surfaces. The constructor adds to it and DeleteTestDevice takes away, and
// AsTestDevice relies on both.
std::set<TestDevice*>& Devices() {
    static std::set<TestDevice*> devices;
    return devices;
}

// Starts zeroed, so no object, or one the system cannot describe, gives a description of zeros.
template <typename Description> Description Describe(HGDIOBJ object) {
    Description description{};
    if (object) {
        win::GetObjectW(Real(object), sizeof description, &description);
    }
    return description;
}

// A new surface's font: the default description, made once and never counted or released.
HGDIOBJ DefaultFont() {
    static const win::LOGFONTW description{};
    static const HGDIOBJ font = FromReal<HGDIOBJ>(win::CreateFontIndirectW(&description));
    return font;
}

} // namespace

// Records go to the caller's list when one is given, and otherwise to the surface's own. A
// caller's list has to outlive the surface but keeps its records after the surface is deleted; the
// surface's own list goes with it.
TestDevice::TestDevice(int w, int h, int dotsPerInch, int divisor,
                       std::vector<SurfaceDrawing>* target, bool isPrinter)
    : log(target ? target : &drawings), width(w), height(h), resolution(dotsPerInch),
      descentDivisor(divisor), printer(isPrinter), font(DefaultFont()) {
    Devices().insert(this);
}

// Only the handle is kept, and the system does not regard the object as selected. It must
// therefore stay alive while selected here, since its description is read back at each use. A
// bitmap or an unknown object changes nothing and gives none.
HGDIOBJ TestDevice::Select(HGDIOBJ object) {
    switch (win::GetObjectType(Real(object))) {
    case OBJ_FONT: return std::exchange(font, object);
    case OBJ_BRUSH: return std::exchange(brush, object);
    case OBJ_PEN: return std::exchange(pen, object);
    default: return nullptr;
    }
}

int TestDevice::DeviceCaps(int index) const {
    switch (index) {
    case HORZRES: return width;
    case VERTRES: return height;
    case LOGPIXELSX:
    case LOGPIXELSY: return resolution;
    default: return 0;
    }
}

LOGFONTW TestDevice::SelectedFont() const {
    return Describe<LOGFONTW>(font);
}

TEXTMETRICW TestDevice::Metrics() const {
    // Worked out afresh at each call, so nothing needs updating after Select puts in another font.
    return TestFontMetrics(SelectedFont(), descentDivisor);
}

int TestDevice::Advance() const {
    return TestFontAdvance(SelectedFont());
}

void TestDevice::Text(const WCHAR* text, int count, int x, int y, const RECT* clip) {
    SurfaceDrawing drawing = TestTextDrawing(SelectedFont(), text, count, x, y, clip);
    // The colours and the mode are copied into the record, so changing them on the surface later
    // does not alter what was already drawn.
    drawing.textColour = textColour;
    drawing.backColour = backColour;
    drawing.backMode = backMode;
    log->push_back(drawing);
}

void TestDevice::Fill(const RECT& rect, COLORREF colour) {
    SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Fill, rect);
    drawing.fillColour = colour;
    log->push_back(drawing);
}

void TestDevice::Outline(const RECT& rect) {
    SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Outline, rect);
    // Without a brush the inside is white and without a pen the line is black, like the defaults
    // of a new device context.
    drawing.fillColour = brush ? Describe<win::LOGBRUSH>(brush).lbColor : RGB(255, 255, 255);
    drawing.penColour = pen ? Describe<win::LOGPEN>(pen).lopnColor : 0;
    log->push_back(drawing);
}

void TestDevice::Focus(const RECT& rect) {
    log->push_back(TestDrawing(SurfaceDrawing::Focus, rect));
}

void TestDevice::Bitmap(const RECT& destination, HBITMAP bitmap, const RECT& source,
                        DWORD operation) {
    SurfaceDrawing drawing = TestDrawing(SurfaceDrawing::Bitmap, destination);
    drawing.bitmap = bitmap;
    drawing.source = source;
    drawing.operation = operation;
    log->push_back(drawing);
}

// Refuses the calls out of order, as a spooler would.
int TestDevice::Document(SurfaceDrawing::Kind kind, const WCHAR* name) {
    // A page starts only in a started document with no page open, and ends only when one is open.
    // The end of the document needs just a started document, so it is accepted during a page too.
    // A refused call leaves no record and no change.
    bool allowed = printer && (kind == SurfaceDrawing::DocumentStart ? !started
                               : kind == SurfaceDrawing::PageStart   ? started && !inPage
                               : kind == SurfaceDrawing::PageEnd     ? inPage
                                                                     : started);
    if (!allowed) {
        return 0;
    }
    SurfaceDrawing mark;
    mark.kind = kind;
    if (kind == SurfaceDrawing::DocumentStart) {
        mark.text = name ? name : u"";
    }
    log->push_back(mark);
    // The end of the document clears both flags, so the same surface then accepts another
    // DocumentStart.
    started =
        kind != SurfaceDrawing::DocumentEnd && (started || kind == SurfaceDrawing::DocumentStart);
    inPage = kind == SurfaceDrawing::PageStart ||
             (inPage && kind != SurfaceDrawing::PageEnd && kind != SurfaceDrawing::DocumentEnd);
    return 1;
}

// The pointer is only compared with the known ones and not followed, so a system handle can be
// asked about as well.
TestDevice* AsTestDevice(HDC surface) {
    auto* device = reinterpret_cast<TestDevice*>(surface);
    return surface && Devices().count(device) != 0 ? device : nullptr;
}

void DeleteTestDevice(TestDevice* device) {
    // Taken out before the memory is freed, so the old handle is no longer recognised as a test
    // surface.
    Devices().erase(device);
    delete device;
}

HDC CreateTestSurface(int width, int height) {
    return reinterpret_cast<HDC>(
        new TestDevice(width, height, ScreenResolution, ScreenDescentDivisor, nullptr, false));
}

HDC CreateTestPrinterSurface(std::vector<SurfaceDrawing>* log) {
    // At 300 dots per inch, 2400 by 3150 dots make a page of 8 by 10.5 inches.
    return reinterpret_cast<HDC>(
        new TestDevice(2400, 3150, PrinterResolution, PrinterDescentDivisor, log, true));
}

// Needs a live test surface. The reference is to the list itself, so later drawing shows up in it.
const std::vector<SurfaceDrawing>& TestSurfaceDrawings(HDC surface) {
    return *AsTestDevice(surface)->log;
}

void ClearTestSurfaceDrawings(HDC surface) {
    // For a surface made with a caller's list, it is that list which is emptied.
    AsTestDevice(surface)->log->clear();
}
